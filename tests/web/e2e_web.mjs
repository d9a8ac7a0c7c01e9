// SPDX-License-Identifier: GPL-3.0-or-later
// The browser build as a player has it: the page served on 127.0.0.1 by the same server
// as "tools/dev.sh web serve", opened in Debian's headless Chromium and played with real
// input events (the DevTools protocol, through Playwright). What the player sees is read
// off screenshots: texts by OCR (tesseract), marks and windows by their pixels.
//
//   node e2e_web.mjs PAGE-FOLDER SCREENSHOT-FOLDER

import { chromium } from "playwright-core";
import { spawn, execFileSync } from "node:child_process";
import { mkdirSync, writeFileSync } from "node:fs";
import path from "node:path";

const [seite, bilder] = process.argv.slice(2);
mkdirSync(bilder, { recursive: true });

let fehler = 0;
function pruefe(name, ok, nebenbei = "") {
  console.log(`${ok ? "ok" : "NICHT OK"} - ${name}${ok || !nebenbei ? "" : ` (${nebenbei})`}`);
  if (!ok) fehler++;
  return ok;
}
const schlafe = (ms) => new Promise((r) => setTimeout(r, ms));

// A frozen tab must fail the test with a message, not hang it.
const wachhund = setTimeout(() => {
  console.log("NICHT OK - die Seite antwortet nicht mehr (Zeitlimit)");
  process.exit(1);
}, 300_000);

// --- The page, served as a user serves it --------------------------------------------

const server = spawn("python3", ["-u", "-m", "http.server", "--bind", "127.0.0.1", "--directory", seite, "0"],
                     { stdio: ["ignore", "pipe", "ignore"] });
const adresse = await new Promise((fertig, kaputt) => {
  server.stdout.on("data", (d) => {
    const treffer = /\((http:\/\/127\.0\.0\.1:\d+\/)\)/.exec(String(d));
    if (treffer) fertig(treffer[1]);
  });
  server.on("exit", () => kaputt(new Error("der Server ist nicht gestartet")));
});

const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
  args: ["--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--disable-quic",
         "--no-first-run", "--disable-background-networking", "--disable-component-update", "--disable-sync"],
});
// Twice the pixels of the layout: the page must be crisp there, and the text is large
// enough for OCR.
const SKALA = 2;
let seiteOffen;
let meldungen = [];

async function oeffne() {
  seiteOffen = await browser.newPage({ viewport: { width: 1024, height: 768 }, deviceScaleFactor: SKALA });
  meldungen = [];
  seiteOffen.on("console", (m) => meldungen.push(m.text()));
  seiteOffen.on("pageerror", (e) => meldungen.push(`Seitenfehler: ${e.message}`));
  await seiteOffen.goto(adresse);
}

// --- What the player sees -------------------------------------------------------------

// The words on the screen with their places in CSS pixels, line by line.
async function lies(name) {
  const bild = await seiteOffen.screenshot({ timeout: 10_000 });
  if (name) writeFileSync(path.join(bilder, `${name}.png`), bild);
  const tsv = execFileSync("tesseract", ["stdin", "stdout", "-l", "deu", "--psm", "11", "tsv"],
                           { input: bild, stdio: ["pipe", "pipe", "ignore"] }).toString();
  const woerter = [];
  for (const zeile of tsv.split("\n").slice(1)) {
    const f = zeile.split("\t");
    if (f.length < 12 || !f[11].trim()) continue;
    woerter.push({ text: f[11].trim(), x: +f[6] / SKALA, y: +f[7] / SKALA, b: +f[8] / SKALA, h: +f[9] / SKALA });
  }
  return { bild, woerter };
}

// Where a phrase stands: its words in order on one line. Null when it is not on screen.
function finde(woerter, phrase) {
  const teile = phrase.split(" ");
  for (let i = 0; i + teile.length <= woerter.length; i++) {
    const kette = woerter.slice(i, i + teile.length);
    const gleich = kette.every((w, k) => w.text === teile[k]);
    const eineZeile = kette.every((w) => Math.abs(w.y - kette[0].y) < 8);
    if (gleich && eineZeile) {
      const r = kette.at(-1);
      return { x: kette[0].x, y: kette[0].y, b: r.x + r.b - kette[0].x, h: kette[0].h };
    }
  }
  return null;
}

// Waits until Bedingung, given what is on screen, returns something; null after Sekunden.
async function warteAuf(bedingung, sekunden = 20) {
  const bis = Date.now() + sekunden * 1000;
  do {
    const gesehen = await lies();
    const ergebnis = bedingung(gesehen);
    if (ergebnis) return ergebnis;
    await schlafe(100);
  } while (Date.now() < bis);
  return null;
}
const zeigt = (phrase, sekunden) => warteAuf(({ woerter }) => finde(woerter, phrase), sekunden);

// --- What the player does -------------------------------------------------------------

async function taste(name, abstand = 0) {
  await seiteOffen.keyboard.press(name);
  if (abstand) await schlafe(abstand);
}
async function klick(x, y) {
  await seiteOffen.mouse.click(x, y);
}


// --- The games ------------------------------------------------------------------------

try {
  await oeffne();
  const haupt = await zeigt("Highscore", 60);
  pruefe("die Seite zeigt das Hauptfenster mit seinem Menü", !!haupt);
  await lies("hauptfenster");
} finally {
  clearTimeout(wachhund);
  await browser.close();
  server.kill();
}
console.log(fehler ? `${fehler} Prüfungen NICHT OK` : "alle Prüfungen ok");
process.exit(fehler ? 1 : 0);
