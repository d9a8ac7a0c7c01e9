// SPDX-License-Identifier: GPL-3.0-or-later
// What a player sees on the page, read off screenshots: texts by OCR (tesseract), marks
// by their pixels. Places are in CSS pixels; Skala is the page's device pixel ratio.

import { execFileSync } from "node:child_process";
import { writeFileSync } from "node:fs";
import path from "node:path";

// Where a phrase stands among the words read: its words in order on one line. Null
// when it is not on screen.
export function finde(woerter, phrase) {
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

export function auge(seite, skala, bilder) {
  // The words on the screen with their places. The screenshot goes to the OCR in grey,
  // cut at three quarters: dark text on light faces stays dark, the light title of a
  // window on its coloured bar stays light on dark; both read well.
  async function lies(name) {
    const bild = await seite.screenshot({ timeout: 10_000 });
    if (name) writeFileSync(path.join(bilder, `${name}.png`), bild);
    const grau = execFileSync("convert", ["png:-", "-colorspace", "gray", "-threshold", "75%", "png:-"], { input: bild });
    const tsv = execFileSync("tesseract", ["stdin", "stdout", "-l", "deu", "--psm", "3", "tsv"],
                             { input: grau, stdio: ["pipe", "pipe", "ignore"] }).toString();
    const woerter = [];
    for (const zeile of tsv.split("\n").slice(1)) {
      const f = zeile.split("\t");
      if (f.length < 12 || !f[11].trim()) continue;
      woerter.push({ text: f[11].trim(), x: +f[6] / skala, y: +f[7] / skala, b: +f[8] / skala, h: +f[9] / skala });
    }
    return { woerter };
  }

  // The text in a part of the page, one line unless told otherwise.
  async function text(x, y, b, h, psm = 7) {
    const bild = await seite.screenshot({ clip: { x, y, width: b, height: h }, timeout: 10_000 });
    const grau = execFileSync("convert", ["png:-", "-colorspace", "gray", "png:-"], { input: bild });
    return execFileSync("tesseract", ["stdin", "stdout", "-l", "deu", "--psm", String(psm)],
                        { input: grau, stdio: ["pipe", "pipe", "ignore"] }).toString().replace(/\s+/g, " ").trim();
  }

  // The mark in a cell whose middle is at Punkt, Groesse its scale against the layout:
  // an "X" crosses the middle, an "O" leaves it empty and is dark on its ring, an empty
  // cell has nothing dark.
  function zeichenIn(bild, { x, y }, groesse = 1) {
    const dunkel = (seitenlaenge) => {
      const s = Math.round(seitenlaenge * groesse * skala);
      return +execFileSync("convert", [
        "png:-", "-crop", `${s}x${s}+${Math.round(x * skala - s / 2)}+${Math.round(y * skala - s / 2)}`,
        "-colorspace", "gray", "-format", "%[fx:minima]", "info:"], { input: bild }).toString() < 0.35;
    };
    if (dunkel(4)) return "X";
    return dunkel(40) ? "O" : " ";
  }

  // The marks in the cells at these places, as one string.
  async function zeichen(punkte, groesse = 1) {
    const bild = await seite.screenshot({ timeout: 10_000 });
    return punkte.map((p) => zeichenIn(bild, p, groesse)).join("");
  }

  // Where a colour is on the page within a region: the boxes around its connected
  // patches (two pixels grown), largest first.
  async function farbe(hex, { x, y, b, h }) {
    const bild = await seite.screenshot({ clip: { x, y, width: b, height: h }, timeout: 10_000 });
    const teile = execFileSync("convert", ["png:-", "-fuzz", "8%", "-fill", "black", "+opaque", hex, "-fill", "white", "-opaque", hex,
                                           // Near shades and pixels that smoothing parted (at
                                           // a scale that is no whole number) count as one patch.
                                           "-morphology", "Dilate", "Square:2",
                                           "-define", "connected-components:verbose=true", "-connected-components", "8",
                                           "null:"], { input: bild }).toString();
    return [...teile.matchAll(/(\d+)x(\d+)\+(\d+)\+(\d+) \S+ (\d+) (?:gray\(255\)|srgb\(255,255,255\)|#FFFFFF)/g)]
      .map((m) => ({ x: x + +m[3] / skala, y: y + +m[4] / skala, b: +m[1] / skala, h: +m[2] / skala, flaeche: +m[5] }))
      .sort((p, q) => q.flaeche - p.flaeche);
  }

  // The size in CSS pixels of a line of text on screen, from the width of its near-black
  // ink (not a coloured icon beside it) against the browser's own drawing of the line in
  // the face the program draws it in. Null when the line is not on screen.
  async function schriftgroesse(zeile) {
    const wo = finde((await lies()).woerter, zeile);
    if (!wo) return null;
    const bild = await seite.screenshot({ clip: { x: wo.x - 4, y: wo.y - 4, width: wo.b + 8, height: wo.h + 8 }, timeout: 10_000 });
    const kasten = execFileSync("convert", ["png:-", "-fuzz", "35%", "-fill", "white", "+opaque", "black",
                                            "-format", "%@", "info:"], { input: bild }).toString();
    const bei100 = await seite.evaluate((z) => {
      const c = document.createElement("canvas").getContext("2d");
      c.font = "100px 'Liberation Sans'";
      const m = c.measureText(z);
      return m.actualBoundingBoxLeft + m.actualBoundingBoxRight;
    }, zeile);
    return (+/^(\d+)x/.exec(kasten)[1] / skala / bei100) * 100;
  }

  const zeigt = async (phrase) => finde((await lies()).woerter, phrase);
  return { lies, text, zeichen, zeigt, farbe, schriftgroesse };
}

// The name of the window that has the keyboard, as the page tells a screen reader
// (the active element of the game's canvas and the window it lies in).
export const fensterMitTastatur = (seite) => seite.evaluate(() => {
  const spiel = document.getElementById("spiel");
  const aktiv = document.getElementById(spiel.getAttribute("aria-activedescendant"));
  return aktiv?.closest("#spiel > [role]")?.getAttribute("aria-label") ?? null;
});
