// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up benchmark of the browser build, in Debian's headless Chromium: the time from
// the page's navigation to the main window's first frame (the first WebGL draw that Qt's
// compositor makes), for the game and for a bare Qt program with the same main window
// (bench/boden.cpp) built the same way, served from the same folder. Interleaved runs,
// each in a fresh browser context, so that neither profits from the other's cache.
//
//   node startmessung_web.mjs RUNS FOLDER      (FOLDER holds index.html and boden.html)

// The same server and browser as the browser test (Playwright from tests/web, pinned by
// its lock file).
import { bediene, starteChromium } from "../tests/web/browser.mjs";
import { ersteZeichnung, median } from "./erster_frame.mjs";

const [laeufe, ordner] = [Number(process.argv[2] ?? 20), process.argv[3]];

const { server, adresse } = await bediene(ordner);
const browser = await starteChromium();

async function miss(seite) {
  const kontext = await browser.newContext({ viewport: { width: 1024, height: 768 } });
  const tab = await kontext.newPage();
  await tab.addInitScript(ersteZeichnung);
  await tab.goto(adresse + seite);
  await tab.waitForFunction(() => window.ersterFrame !== undefined, null, { timeout: 60_000, polling: 50 });
  const ms = await tab.evaluate(() => window.ersterFrame);
  await kontext.close();
  return ms;
}

const spiel = [], boden = [], verh = [];
await miss("index.html");
await miss("boden.html");
for (let i = 0; i < laeufe; i++) {
  const spielZuerst = i % 2 === 0;
  const a = await miss(spielZuerst ? "index.html" : "boden.html");
  const b = await miss(spielZuerst ? "boden.html" : "index.html");
  const [s, f] = spielZuerst ? [a, b] : [b, a];
  spiel.push(s);
  boden.push(f);
  verh.push(s / f);
  console.log(`Lauf ${String(i + 1).padStart(2)}: Spiel ${s.toFixed(1)} ms | Boden ${f.toFixed(1)} ms`);
}
console.log(`\nErster Frame (Median): Spiel ${median(spiel).toFixed(1)} ms, Boden ${median(boden).toFixed(1)} ms; ` +
            `Median der Verhältnisse ${median(verh).toFixed(3)}`);
await browser.close();
server.kill();
