// SPDX-License-Identifier: GPL-3.0-or-later
// The browser build on a phone (390 × 844 CSS pixels) and a tablet (768 × 1024), both
// touch screens, played by taps alone: a won game, the list, a board left through its
// close box; and two fingers zoom the page. The windows are centred and drawn as large
// as the board fits the page: the taps are aimed where such a window shows its
// controls, and what they did is read off the screen.
//
//   node e2e_telefon.mjs PAGE-FOLDER SCREENSHOT-FOLDER

import { bediene, ende, pruefe, schlafe, starteChromium, wachhund, warteAuf } from "./browser.mjs";
import { auge, fensterMitTastatur, finde } from "./sehen.mjs";
import { lage } from "./lage.mjs";
import { mkdirSync } from "node:fs";

const [ordner, bilder] = process.argv.slice(2);
mkdirSync(bilder, { recursive: true });
const hund = wachhund(240);
const { server, adresse } = await bediene(ordner);
const browser = await starteChromium();

async function geraet(name, breite, hoehe) {
  const kontext = await browser.newContext({ viewport: { width: breite, height: hoehe }, deviceScaleFactor: 2,
                                             isMobile: true, hasTouch: true });
  const seite = await kontext.newPage();
  const fehlerDerSeite = [];
  seite.on("pageerror", (e) => fehlerDerSeite.push(e.message));
  await seite.goto(adresse);
  const { lies, text, zeichen, farbe, schriftgroesse } = auge(seite, 2, bilder);
  pruefe(`${name}: der Finger ist der Zeiger der Seite`, await seite.evaluate(() => matchMedia("(pointer: coarse)").matches));

  const { faktor, brett, zelle, schliessfeld, menue, siege, listeOk } = lage({ breite, hoehe, finger: true });
  const tippe = async ({ x, y }) => {
    await seite.touchscreen.tap(x, y);
    await schlafe(300);
  };
  // A pinch as a hand makes it: one finger down at Punkt, then a second moving from it
  // (Von, Bis: its distance on either axis).
  const cdp = await kontext.newCDPSession(seite);
  async function kneife({ x, y }, von, bis) {
    const finger = (a) => [{ x, y, id: 1 }, { x: x + a, y: y + a, id: 2 }];
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: finger(0).slice(0, 1) });
    await schlafe(100);
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: finger(von) });
    for (let n = 1; n <= 12; n++) {
      await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: finger(von + ((bis - von) * n) / 12) });
      await schlafe(16);
    }
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  }
  // The window that has the keyboard, by the name the page gives a screen reader.
  const vorn = (dialog, sekunden = 10) => warteAuf(async () => (await fensterMitTastatur(seite)) === dialog, sekunden);

  pruefe(`${name}: das Hauptfenster kommt`, !!(await vorn("Kringelkreuz", 60)));
  await lies(`${name}-hauptfenster`);

  // A won game by taps.
  await tippe(menue.Spiel);
  await tippe(menue.Neu);
  if (pruefe(`${name}: Spiel, Neu öffnet das Brett`, !!(await vorn("Spielbrett")) || void (await lies(`${name}-fehler-neu`)))) {
    for (const z of ["A1", "A2", "B1", "B2"]) await tippe(zelle(z));
    pruefe(`${name}: die Taps setzen X und O im Wechsel, jedes in seine Zelle`,
           !!(await warteAuf(async () => (await zeichen(["A1", "A2", "B1", "B2"].map(zelle), faktor)) === "XOXO", 5)),
           await zeichen(["A1", "A2", "B1", "B2"].map(zelle), faktor));
    await lies(`${name}-brett`);
    await tippe(zelle("C1"));
    pruefe(`${name}: die Meldung kommt`, !!(await vorn("Spielende")));
    await lies(`${name}-spielende`);
    // "OK", framed in the highlight colour as the button with the keyboard, in the lower
    // half of the box, which is centred on the board; the message on one line above it.
    const ok = (await farbe("#26709E", { x: 0, y: brett.y + 151 * faktor, b: breite, h: 120 * faktor }))
      .find((f) => f.b > 50 * faktor && f.b < 120 * faktor && f.h > 18 * faktor && f.h < 40 * faktor);
    const zeile = ok && await text(0, ok.y - 45 * faktor, breite, 38 * faktor);
    pruefe(`${name}: die Meldung "Spieler 1 hat gewonnen" auf einer Zeile`, !!zeile?.includes("Spieler 1 hat gewonnen"), zeile);
    const groesse = await schriftgroesse("Spieler 1 hat gewonnen");
    pruefe(`${name}: die Meldung ist mindestens 14 Pixel groß`, groesse >= 0.98 * 14, `${groesse?.toFixed(1)} Pixel`);
    if (pruefe(`${name}: OK ist zu sehen`, !!ok)) await tippe({ x: ok.x + ok.b / 2, y: ok.y + ok.h / 2 });
    pruefe(`${name}: OK schließt Meldung und Brett`, !!(await vorn("Kringelkreuz")) || void (await lies(`${name}-fehler-ok`)),
           JSON.stringify(ok));
  }

  // The list by taps.
  await tippe(menue.Highscore);
  if (pruefe(`${name}: Highscore zeigt die Liste`, !!(await vorn("Highscoreliste")))) {
    const gelesen = await text(siege[0].x, siege[0].y, siege[0].b, siege[0].h);
    pruefe(`${name}: die Liste zeigt 1 Sieg für Spieler 1`, gelesen === "1", gelesen);
    await lies(`${name}-liste`);
    await tippe(listeOk);
    pruefe(`${name}: ein Tap auf OK schließt die Liste`, !!(await vorn("Kringelkreuz")));
  }

  // A board left through its close box.
  await tippe(menue.Spiel);
  await tippe(menue.Neu);
  if (pruefe(`${name}: das Brett öffnet wieder`, !!(await vorn("Spielbrett")))) {
    await tippe(zelle("B2"));
    pruefe(`${name}: X steht in B2`, !!(await warteAuf(async () => (await zeichen([zelle("B2")], faktor)) === "X", 5)));
    // Two fingers spread apart zoom the page, and back; the first, on a cell, sets
    // nothing there. Then one finger plays again.
    const zoom = () => seite.evaluate(() => visualViewport.scale);
    await kneife(zelle("A1"), 20, 160);
    pruefe(`${name}: zwei Finger zoomen die Seite`, !!(await warteAuf(async () => (await zoom()) > 1.5, 5)), await zoom());
    await kneife(zelle("A1"), 160, 20);
    pruefe(`${name}: zwei Finger zoomen zurück`, !!(await warteAuf(async () => (await zoom()) === 1, 5)), await zoom());
    await schlafe(300);
    const besetzt = () => seite.evaluate(() => [...document.querySelectorAll('#spiel [aria-label^="Feld"]')]
      .map((e) => e.getAttribute("aria-label")).filter((f) => !f.endsWith("leer")).join());
    pruefe(`${name}: die Finger des Zoomens setzen nichts`, (await besetzt()) === "Feld B2: X", await besetzt());
    await tippe(zelle("C3"));
    pruefe(`${name}: danach setzt ein Tap O auf C3`,
           !!(await warteAuf(async () => (await zeichen([zelle("C3")], faktor)) === "O", 5)));
    await lies(`${name}-schliessfeld`);
    await tippe(schliessfeld);
    pruefe(`${name}: ein Tap auf das Schließfeld schließt das Brett ohne Meldung`,
           !!(await vorn("Kringelkreuz")) && !finde((await lies()).woerter, "Spielende"));
  }

  pruefe(`${name}: keine Fehler auf der Seite`, fehlerDerSeite.length === 0, fehlerDerSeite.join(" | "));
  await kontext.close();
}

try {
  await geraet("Telefon", 390, 844);
  await geraet("Tablet", 768, 1024);
} finally {
  clearTimeout(hund);
  await browser.close();
  server.kill();
}
ende();
