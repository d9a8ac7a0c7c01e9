// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser tests and the browser benchmark share: the page served by the same
// server as "tools/dev.sh web serve", Debian's Chromium, headless, through Playwright,
// and the checks with their verdict.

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

export const schlafe = (ms) => new Promise((r) => setTimeout(r, ms));

// Waits until Bedingung returns something; null after Sekunden.
export async function warteAuf(bedingung, sekunden = 20) {
  const bis = Date.now() + sekunden * 1000;
  do {
    const ergebnis = await bedingung();
    if (ergebnis) return ergebnis;
    await schlafe(200);
  } while (Date.now() < bis);
  return null;
}

// Each check prints a line; a test ends failed when one of them failed.
let fehler = 0;
export function pruefe(name, ok, nebenbei = "") {
  console.log(`${ok ? "ok" : "NICHT OK"} - ${name}${ok || !nebenbei ? "" : ` (${nebenbei})`}`);
  if (!ok) fehler++;
  return ok;
}
export function ende() {
  console.log(fehler ? `${fehler} Prüfungen NICHT OK` : "alle Prüfungen ok");
  process.exit(fehler ? 1 : 0);
}

// A frozen tab must fail the test with a message, not hang it.
export const wachhund = (sekunden) => setTimeout(() => {
  console.log("NICHT OK - die Seite antwortet nicht mehr (Zeitlimit)");
  process.exit(1);
}, sekunden * 1000);
