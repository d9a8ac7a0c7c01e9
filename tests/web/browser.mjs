// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser test and the browser benchmark share: the page served by the same
// server as "tools/dev.sh web serve", and Debian's Chromium, headless, through Playwright.

import { chromium } from "playwright-core";
import { spawn } from "node:child_process";
import { fileURLToPath } from "node:url";

const webserver = fileURLToPath(new URL("../../tools/webserver.py", import.meta.url));

// Serves Ordner on a free port of 127.0.0.1; the server and the address it prints.
export async function bediene(ordner) {
  const server = spawn("python3", ["-u", webserver, ordner, "0"], { stdio: ["ignore", "pipe", "ignore"] });
  const adresse = await new Promise((fertig, kaputt) => {
    server.stdout.on("data", (d) => {
      const treffer = /\((http:\/\/127\.0\.0\.1:\d+\/)\)/.exec(String(d));
      if (treffer) fertig(treffer[1]);
    });
    server.on("exit", () => kaputt(new Error("der Server ist nicht gestartet")));
  });
  return { server, adresse };
}

// WebGL in software; none of Chromium's own connections, which this machine refuses.
export const starteChromium = () => chromium.launch({
  executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
  args: ["--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--disable-quic",
         "--no-first-run", "--disable-background-networking", "--disable-component-update", "--disable-sync"],
});
