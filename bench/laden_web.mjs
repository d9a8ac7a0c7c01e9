// SPDX-License-Identifier: GPL-3.0-or-later
// The browser build over a slow line: Chromium's own throttling (DevTools) at 10 Mbit/s
// with 40 ms latency, the page served as "tools/dev.sh web serve" serves it. Measured:
// the bytes on the wire and the time from navigation to the first frame, in fresh
// browser contexts (nothing cached), the median of RUNS runs.
//
//   node laden_web.mjs FOLDER [RUNS]

import { bediene, starteChromium } from "../tests/web/browser.mjs";
import { ersteZeichnung, median } from "./erster_frame.mjs";

const [ordner, laeufe = "5"] = process.argv.slice(2);
const { server, adresse } = await bediene(ordner);
const browser = await starteChromium();

async function miss() {
  const kontext = await browser.newContext({ viewport: { width: 1024, height: 768 } });
  const tab = await kontext.newPage();
  const cdp = await kontext.newCDPSession(tab);
  await cdp.send("Network.enable");
  await cdp.send("Network.setCacheDisabled", { cacheDisabled: true });
  await cdp.send("Network.emulateNetworkConditions",
                 { offline: false, latency: 40, downloadThroughput: 10e6 / 8, uploadThroughput: 10e6 / 8 });
  let bytes = 0;
  const kodierungen = new Set();
  cdp.on("Network.loadingFinished", (e) => (bytes += e.encodedDataLength));
  cdp.on("Network.responseReceived", (e) => {
    const k = e.response.headers["Content-Encoding"] ?? e.response.headers["content-encoding"];
    if (k) kodierungen.add(k);
  });
  await tab.addInitScript(ersteZeichnung);
  // What the loading line said, once a second.
  await tab.addInitScript(() => {
    window.zeilen = [];
    setInterval(() => window.zeilen.push(document.getElementById("text")?.textContent), 1000);
  });
  await tab.goto(adresse);
  await tab.waitForFunction(() => window.ersterFrame !== undefined, null, { timeout: 120_000, polling: 50 });
  const ms = await tab.evaluate(() => window.ersterFrame);
  const zeilen = await tab.evaluate(() => [...new Set(window.zeilen)]);
  await kontext.close();
  return { ms, bytes, kodierungen: [...kodierungen].join(","), zeilen };
}

const zeiten = [];
for (let i = 0; i < Number(laeufe); i++) {
  const { ms, bytes, kodierungen, zeilen } = await miss();
  zeiten.push(ms);
  console.log(`Lauf ${i + 1}: erster Frame nach ${(ms / 1000).toFixed(2)} s, ${(bytes / 1e6).toFixed(2)} MB übertragen (${kodierungen || "unkomprimiert"})`);
  if (i === 0) console.log(`  die Seite beim Laden: ${zeilen.join(" | ")}`);
}
console.log(`\n10 Mbit/s, 40 ms: erster Frame (Median) ${(median(zeiten) / 1000).toFixed(2)} s (Ziel: höchstens 5 s, höchstens 3,3 MB)`);
await browser.close();
server.kill();
