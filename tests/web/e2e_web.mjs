// SPDX-License-Identifier: GPL-3.0-or-later
// The browser build as a player has it: the page served on 127.0.0.1 by the same server
// as "tools/dev.sh web serve", opened in Debian's headless Chromium and played with real
// input events (the DevTools protocol, through Playwright). What the player sees is read
// off screenshots: texts by OCR (tesseract), marks and windows by their pixels.
//
//   node e2e_web.mjs PAGE-FOLDER SCREENSHOT-FOLDER

import { bediene, ende, pruefe, schlafe, starteChromium, wachhund, warteAuf } from "./browser.mjs";
import { auge, finde } from "./sehen.mjs";
import { lage, ZELLENNAMEN } from "./lage.mjs";
import http from "node:http";
import { mkdirSync } from "node:fs";
import path from "node:path";

const [seite, bilder] = process.argv.slice(2);
mkdirSync(bilder, { recursive: true });

const hund = wachhund(300);

// --- The page, served as a user serves it --------------------------------------------

const { server, adresse } = await bediene(seite);
const browser = await starteChromium();
// Twice the pixels of the layout: the page must be crisp there, and the text is large
// enough for OCR.
const SKALA = 2;
let seiteOffen;
let meldungen = [];
// What the player sees there (sehen.mjs).
let lies, text, zeichenAn, schriftgroesse;

async function oeffne() {
  seiteOffen = await browser.newPage({ viewport: { width: 1024, height: 768 }, deviceScaleFactor: SKALA });
  meldungen = [];
  seiteOffen.on("console", (m) => meldungen.push(m.text()));
  seiteOffen.on("pageerror", (e) => meldungen.push(`Seitenfehler: ${e.message}`));
  // Each key event as the page got it, before anything on the page saw it.
  await seiteOffen.addInitScript(() => {
    window.tastenereignisse = [];
    addEventListener("keydown", (e) => tastenereignisse.push(e), true);
  });
  await seiteOffen.goto(adresse);
  ({ lies, text, zeichen: zeichenAn, schriftgroesse } = auge(seiteOffen, SKALA, bilder));
}

// --- What the player sees -------------------------------------------------------------

// Where the windows' controls are (lage.mjs). What stands in the title bar at the top
// left names the window in front: "Kringelkreuz" (the board), "Form2" (the list), or
// the main window's menu.
const LAGE = lage({ breite: 1024, hoehe: 768, finger: false });
const { zelle, menue: MENUE } = LAGE;
const vorn = () => text(0, 0, 300, 38);
const wirdVorn = (name, sekunden = 10) => warteAuf(async () => (await vorn()).includes(name), sekunden);
const hauptfensterVorn = (sekunden = 10) => warteAuf(async () => /Spiel.*Highscore/.test(await vorn()), sekunden);
const siege = async () => Promise.all(LAGE.siege.map(({ x, y, b, h }) => text(x, y, b, h)));
// Waits until the list is in front with these tallies.
const listeZeigt = (siege1, siege2, sekunden) => warteAuf(async () => {
  if (!(await vorn()).includes("Form2")) return null;
  const s = await siege();
  return s[0] === String(siege1) && s[1] === String(siege2);
}, sekunden);

const zeigt = (phrase, sekunden) => warteAuf(async () => finde((await lies()).woerter, phrase), sekunden);
const zeichen = (namen) => zeichenAn(namen.map(zelle));

// --- What the player does -------------------------------------------------------------

const taste = (name) => seiteOffen.keyboard.press(name);
const klick = ({ x, y }) => seiteOffen.mouse.click(x, y);

// Keys one after another with the given pause; with none, as fast as the browser takes
// them, far faster than the program answers: they queue up behind each other.
async function tasten(namen, pause = 0) {
  for (const n of namen) {
    await taste(n);
    if (pause) await schlafe(pause);
  }
}

async function menue(titel, punkt) {
  await klick(MENUE[titel]);
  if (punkt) {
    await schlafe(300);
    await klick(MENUE[punkt]);
  }
}

// The list after a game: its tallies as the player reads them, then closed.
async function liste(name, siege1, siege2, schliessen = "Maus") {
  await menue("Highscore");
  if (!pruefe(`${name}: Highscore zeigt die Liste`, !!(await wirdVorn("Form2")))) return void (await lies(`fehler-liste-${name}`));
  pruefe(`${name}: die Liste zeigt ${siege1} und ${siege2} Siege`, !!(await listeZeigt(siege1, siege2, 5)),
         `gelesen: ${await siege()}`);
  await lies(`liste-${name}`);
  if (schliessen === "Maus") await klick(LAGE.listeOk);
  else await taste(schliessen);
  pruefe(`${name}: die Liste schließt`, !!(await hauptfensterVorn()));
}

// The outcome box: its message, then "OK" clicked where the player sees it.
async function meldung(name, satz) {
  const box = await zeigt(satz, 10);
  pruefe(`${name}: Meldung "${satz}"`, !!box);
  // With a mouse the texts keep the layouts' 9 points: 12 pixels.
  const groesse = await schriftgroesse(satz);
  pruefe(`${name}: die Meldung ist 12 Pixel groß`, Math.abs(groesse - 12) < 0.4, `${groesse?.toFixed(1)} Pixel`);
  await lies(`spielende-${name}`);
  const ok = box && finde((await lies()).woerter, "OK");
  if (ok) await klick({ x: ok.x + ok.b / 2, y: ok.y + ok.h / 2 });
  else await taste("Enter");
  pruefe(`${name}: OK schließt Meldung und Brett`, !!(await hauptfensterVorn()));
}

// A game by mouse: the cells in the order they are played, the message it ends with.
async function mausspiel(name, zuege, satz) {
  await menue("Spiel", "Neu");
  if (!pruefe(`${name}: Neu öffnet das Brett`, !!(await wirdVorn("Kringelkreuz")))) return;
  pruefe(`${name}: das Brett ist leer`, (await zeichen(ZELLENNAMEN)) === "         ");
  for (const z of zuege.slice(0, -1)) await klick(zelle(z));
  const erwartet = zuege.slice(0, -1).map((_, i) => (i % 2 ? "O" : "X")).join("");
  pruefe(`${name}: die Züge setzen X und O im Wechsel`,
         !!(await warteAuf(async () => (await zeichen(zuege.slice(0, -1))) === erwartet, 5)));
  pruefe(`${name}: vor dem letzten Zug keine Meldung`, (await vorn()).includes("Kringelkreuz") &&
         !finde((await lies()).woerter, "Spielende"));
  await lies(`brett-${name}`);
  await klick(zelle(zuege.at(-1)));
  await meldung(name, satz);
}

// --- Sent compressed -------------------------------------------------------------------

// One file as a browser that takes Kodierungen gets it: its encoding, type and bytes on the wire.
const lade = (datei, kodierungen) => new Promise((fertig, kaputt) => {
  http.get(new URL(datei, adresse), { headers: { "Accept-Encoding": kodierungen } }, (antwort) => {
    let bytes = 0;
    antwort.on("data", (d) => (bytes += d.length));
    antwort.on("end", () => fertig({ kodierung: antwort.headers["content-encoding"] ?? "",
                                     typ: antwort.headers["content-type"], bytes }));
  }).on("error", kaputt);
});

async function komprimiert() {
  const seitenteile = ["", "qtloader.js", "kringelkreuz.js", "kringelkreuz.wasm"];
  for (const [kodierungen, erwartet, hoechstens] of [["br, gzip", "br", 3.3e6], ["gzip, deflate", "gzip", 4.5e6],
                                                     ["identity", "", Infinity]]) {
    const antworten = await Promise.all(seitenteile.map((d) => lade(d, kodierungen)));
    const bytes = antworten.reduce((summe, a) => summe + a.bytes, 0);
    pruefe(`Accept-Encoding "${kodierungen}": ${erwartet || "nichts"}, ${(bytes / 1e6).toFixed(2)} MB` +
           `${hoechstens < Infinity ? ` (höchstens ${hoechstens / 1e6} MB)` : ""}, das Programm als application/wasm`,
           antworten.every((a) => a.kodierung === erwartet) && bytes <= hoechstens &&
           antworten[3].typ === "application/wasm", JSON.stringify(antworten));
  }
}

// The browser's keys reach the browser (nothing on the page keeps it from its default);
// the game's own keys stay with the game.
async function browsertasten() {
  // F5 and Ctrl+R go the same way as F6 and Ctrl+L; here they would reload the page.
  const browser = ["Control+Equal", "Control+Minus", "Control+0", "F11", "F6", "Control+l", "Control+f"];
  const spiel = ["Tab", "Shift+Tab", "Escape"];
  await seiteOffen.evaluate(() => { tastenereignisse.length = 0; });
  for (const taste of [...browser, ...spiel]) await seiteOffen.keyboard.press(taste);
  const gesehen = await seiteOffen.evaluate(() => tastenereignisse
    .filter((e) => !["Control", "Shift", "Alt", "Meta"].includes(e.key)).map((e) => e.defaultPrevented));
  pruefe(`die Tasten des Browsers gehen an den Browser: ${browser.join(", ")}`,
         gesehen.length === browser.length + spiel.length && gesehen.slice(0, browser.length).every((v) => !v),
         JSON.stringify(gesehen));
  pruefe(`die Tasten des Spiels bleiben beim Spiel: ${spiel.join(", ")}`,
         gesehen.slice(browser.length).every((v) => v), JSON.stringify(gesehen));
}

// --- The games ------------------------------------------------------------------------

try {
  await komprimiert();
  await oeffne();
  pruefe("die Seite heißt \"Kringelkreuz\" und ist deutsch",
         (await seiteOffen.title()) === "Kringelkreuz" && (await seiteOffen.getAttribute("html", "lang")) === "de");
  pruefe("die Seite zeigt das Hauptfenster mit seinem Menü", !!(await hauptfensterVorn(60)));
  pruefe("Chromium hat das Programm komprimiert geladen",
         await seiteOffen.evaluate(() => performance.getEntriesByType("resource").some(
           (r) => r.name.endsWith("kringelkreuz.wasm") && r.encodedBodySize > 0 && r.encodedBodySize < r.decodedBodySize / 2)));
  const geladen = await seiteOffen.evaluate(() => ({ text: document.getElementById("text").textContent,
                                                     wert: document.getElementById("fortschritt").value,
                                                     max: document.getElementById("fortschritt").max }));
  const mb = /… ([\d,]+) von ([\d,]+) MB$/.exec(geladen.text);
  pruefe("beim Laden zählte die Seite die Bytes des Programms bis zu seiner ganzen Größe",
         !!mb && mb[1] === mb[2] && parseFloat(mb[2].replace(",", ".")) > 5 && geladen.wert === geladen.max,
         JSON.stringify(geladen));
  await lies("hauptfenster");
  pruefe("das Spiel füllt das Browserfenster",
         await seiteOffen.evaluate(() => {
           const r = document.getElementById("spiel").getBoundingClientRect();
           return r.width === innerWidth && r.height === innerHeight;
         }));

  await browsertasten();
  pruefe("nach den Tasten des Browsers: das Hauptfenster", !!(await hauptfensterVorn(10)));

  await mausspiel("sieg", ["A1", "A2", "B1", "B2", "C1"], "Spieler 1 hat gewonnen");
  await liste("sieg", 1, 0);
  await mausspiel("remis", ["A1", "B1", "C1", "B2", "A2", "A3", "B3", "C2", "C3"], "Unentschieden!");
  await liste("remis", 1, 0);

  // Abandoned through the board's close box: no message, no tally, the next board empty.
  await menue("Spiel", "Neu");
  if (pruefe("abgebrochen: Neu öffnet das Brett", !!(await wirdVorn("Kringelkreuz")))) {
    await klick(zelle("A1"));
    await klick(zelle("B2"));
    pruefe("abgebrochen: zwei Züge gesetzt",
           !!(await warteAuf(async () => (await zeichen(["A1", "B2"])) === "XO", 5)));
    await lies("brett-abgebrochen");
    await klick(LAGE.schliessfeld);
    pruefe("abgebrochen: das Schließfeld schließt das Brett ohne Meldung",
           !!(await hauptfensterVorn()) && !finde((await lies()).woerter, "Spielende"));
  }
  // The drop-down that opened the board had the keyboard then and is gone: the keys go
  // to the main window.
  await tasten(["Alt+h"], 500);
  pruefe("abgebrochen: danach zeigt Alt+H die Liste mit 1 und 0", !!(await listeZeigt("1", "0", 10)));
  await tasten(["Alt+o"], 500);
  pruefe("abgebrochen: Alt+O schließt die Liste", !!(await hauptfensterVorn()));

  // Keyboard only, at a person's pace: Alt+S, N; Tab and Space set X on B1, Shift+Tab
  // (passing the taken B1) and Space set O on A1; then Space five times, the focus moving
  // on in tab order, and once more: player 2 takes the middle row.
  const achtZuege = Array(8).fill("Space");
  await tasten(["Alt+s", "n"], 500);
  if (pruefe("Tasten: Alt+S, N öffnet das Brett", !!(await wirdVorn("Kringelkreuz")))) {
    pruefe("Tasten: das Brett ist leer", (await zeichen(ZELLENNAMEN)) === "         ");
    await tasten(["Tab", "Space", "Shift+Tab", "Space", ...achtZuege.slice(0, 5)], 500);
    pruefe("Tasten: Tab, Umschalt+Tab und die Leertaste setzen in Tab-Reihenfolge",
           (await zeichen(["A1", "B1", "C1", "A2", "A3", "B2", "B3"])) === "OXXOXOX");
    await tasten(["Space"], 500);
    pruefe("Tasten: Meldung \"Spieler 2 hat gewonnen\"", !!(await zeigt("Spieler 2 hat gewonnen", 10)));
    await lies("spielende-tasten");
    await tasten(["Enter"], 500);
    pruefe("Tasten: Return schließt Meldung und Brett", !!(await hauptfensterVorn()));
  }
  await tasten(["Alt+h"], 500);
  pruefe("Tasten: Alt+H zeigt die Liste mit 1 und 1", !!(await listeZeigt("1", "1", 10)));
  await tasten(["Alt+o"], 500);
  pruefe("Tasten: Alt+O schließt die Liste", !!(await hauptfensterVorn()));

  // The same game with the keys half a second apart, then all of it typed in one burst:
  // every key acts in order, against the window that has the keyboard at its turn.
  const ganzesSpiel = ["Alt+s", "n", ...achtZuege, "Enter", "Alt+h"];
  await tasten(ganzesSpiel, 500);
  pruefe("Tasten im Halbsekundentakt: ein ganzes Spiel, dann die Liste mit 1 und 2",
         !!(await listeZeigt("1", "2", 20)));
  await lies("liste-takt");
  await tasten(["Alt+o"], 500);
  pruefe("Tasten im Halbsekundentakt: Alt+O schließt die Liste", !!(await hauptfensterVorn()));
  await tasten(ganzesSpiel);
  pruefe("Tasten in einem Schwall: ein ganzes Spiel, dann die Liste mit 1 und 3",
         !!(await listeZeigt("1", "3", 30)));
  await lies("liste-schwall");
  await tasten(["Alt+o"], 500);
  pruefe("Tasten in einem Schwall: Alt+O schließt die Liste", !!(await hauptfensterVorn()));

  // A click beside an open window leaves the keyboard with it: the next key acts there.
  const DANEBEN = { x: 600, y: 450 };
  await tasten(["Alt+h"], 500);
  if (pruefe("daneben: Alt+H zeigt die Liste", !!(await listeZeigt("1", "3", 10)))) {
    await klick({ x: 168, y: 270 });
    await schlafe(300);
    await tasten(["Enter"]);
    pruefe("daneben: nach einem Klick unter die Liste schließt Return sie", !!(await hauptfensterVorn()));
  }
  await tasten(["Alt+h"], 500);
  if (pruefe("daneben: Alt+H zeigt die Liste wieder", !!(await listeZeigt("1", "3", 10)))) {
    await klick(MENUE.Spiel);
    await schlafe(300);
    await tasten(["Alt+o"]);
    pruefe("daneben: nach einem Klick auf das Menü schließt Alt+O die Liste", !!(await hauptfensterVorn()));
  }
  await tasten(["Alt+s", "n"], 500);
  if (pruefe("daneben: Alt+S, N öffnet das Brett", !!(await wirdVorn("Kringelkreuz")))) {
    await klick(DANEBEN);
    await schlafe(300);
    await tasten(["Space"]);
    pruefe("daneben: nach einem Klick neben das Brett setzt die Leertaste X auf A1",
           !!(await warteAuf(async () => (await zeichen(["A1"])) === "X", 5)));
    await tasten(achtZuege.slice(1));
    if (pruefe("daneben: die Meldung kommt", !!(await zeigt("Spieler 2 hat gewonnen", 10)))) {
      await klick(zelle("A3"));
      await klick(LAGE.schliessfeld);
      await schlafe(300);
      await lies("daneben-schliessfeld");
      pruefe("daneben: das Schließfeld des Bretts hinter der Meldung lässt sie stehen",
             !!(await zeigt("Spieler 2 hat gewonnen", 5)));
      pruefe("daneben: die Titelleiste des Bretts bleibt ganz (ihr Titel steht noch da)",
             (await vorn()).includes("Kringelkreuz"), await vorn());
      await tasten(["Enter"]);
      pruefe("daneben: nach Klicks auf das Brett und sein Schließfeld hinter der Meldung schließt Return sie",
             !!(await hauptfensterVorn()));
    }
  }
  await tasten(["Alt+h"], 500);
  pruefe("daneben: der Sieg hinter den Klicks zählt (1 und 4)", !!(await listeZeigt("1", "4", 10)));
  await tasten(["Alt+o"], 500);

  // "Beenden": the program ends and the page says so.
  await menue("Spiel", "Beenden");
  await seiteOffen.waitForFunction(() => document.getElementById("meldung").style.display === "flex",
                                   null, { timeout: 10_000 }).catch(() => {});
  const zeile = await seiteOffen.textContent("#text");
  pruefe("Beenden: die Seite sagt, dass das Spiel beendet ist", /Das Spiel ist beendet/.test(zeile), zeile);
  pruefe("Beenden: das Spiel ist nicht mehr zu sehen", await seiteOffen.isHidden("#spiel"));
  await seiteOffen.screenshot({ path: path.join(bilder, "beendet.png") });
  pruefe("keine Fehler in der Konsole",
         !meldungen.some((m) => /Seitenfehler|Aborted|could not asyncify|already suspended/.test(m)),
         meldungen.filter((m) => /Seitenfehler|Aborted|asyncify|suspended/.test(m)).join(" | "));
} finally {
  clearTimeout(hund);
  await browser.close();
  server.kill();
}
ende();
