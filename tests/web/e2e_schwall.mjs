// SPDX-License-Identifier: GPL-3.0-or-later
// Random bursts of clicks, keys and taps, each sent as fast as the browser takes them,
// from a seed: the program never freezes, never crashes, never logs an error, and never
// has two boards. After every tenth burst and at the end it is led back to its main
// window by keys and must show the list when asked. The seed is printed first, so that
// a failed run can be repeated.
//
//   node e2e_schwall.mjs PAGE-FOLDER [BURSTS [SEED]]

import { bediene, ende, pruefe, schlafe, starteChromium, wachhund, warteAuf } from "./browser.mjs";
import { fensterMitTastatur } from "./sehen.mjs";
import { lage, ZELLENNAMEN } from "./lage.mjs";

const [ordner, schwaelle = "40", saatText = String(Date.now() % 1e9)] = process.argv.slice(2);
const saat = Number(saatText);
console.log(`# Saat ${saat}, ${schwaelle} Schwälle (wiederholen: node e2e_schwall.mjs ORDNER ${schwaelle} ${saat})`);
const hund = wachhund(60 + 6 * Number(schwaelle));
const { server, adresse } = await bediene(ordner);
const browser = await starteChromium();

// mulberry32: the same seed, the same run.
let zustand = saat >>> 0;
function zufall() {
  zustand = (zustand + 0x6d2b79f5) >>> 0;
  let t = zustand;
  t = Math.imul(t ^ (t >>> 15), t | 1);
  t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
  return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
}
const eins = (liste) => liste[Math.floor(zufall() * liste.length)];

const SEITE = { width: 1024, height: 768 };
const kontext = await browser.newContext({ viewport: SEITE, hasTouch: true });
const seite = await kontext.newPage();
const fehlerDerSeite = [];
seite.on("pageerror", (e) => fehlerDerSeite.push(e.message));
seite.on("console", (m) => m.type() === "error" && fehlerDerSeite.push(m.text()));
await seite.goto(adresse);
const finger = await seite.evaluate(() => matchMedia("(pointer: coarse)").matches);
const { zelle, schliessfeld, menue, listeOk } = lage({ breite: SEITE.width, hoehe: SEITE.height, finger });
// Where a player aims: the controls, and anywhere near the windows.
const ziele = [...ZELLENNAMEN.map(zelle), schliessfeld, listeOk, ...Object.values(menue)];
const TASTEN = ["Alt+s", "n", "Alt+h", "Alt+o", "Space", "Space", "Enter", "Tab", "Shift+Tab", "Escape", "b", "Alt+n"];

function ereignis() {
  const art = zufall();
  if (art < 0.5) return { taste: eins(TASTEN) };
  const { x, y } = zufall() < 0.7 ? eins(ziele) : { x: zufall() * 500, y: zufall() * 450 };
  // On the screen: a finger cannot touch above it (the close box is near its edge).
  const amRand = (v, bis) => Math.min(Math.max(v, 0), bis - 1);
  return { [art < 0.8 ? "klick" : "tap"]: { x: amRand(x + (zufall() - 0.5) * 8, SEITE.width), y: amRand(y + (zufall() - 0.5) * 8, SEITE.height) } };
}

async function sende(e) {
  if (e.taste) await seite.keyboard.press(e.taste);
  else if (e.klick) await seite.mouse.click(e.klick.x, e.klick.y);
  else await seite.touchscreen.tap(e.tap.x, e.tap.y);
}

const beendet = () => seite.evaluate(() => document.getElementById("meldung").style.display === "flex");
const bretter = () => seite.evaluate(() => document.querySelectorAll('#spiel [role=dialog][aria-label="Spielbrett"]').length);

// Back to the main window by keys, as a player would: the outcome box answered, the
// list closed, the board played to its end, a menu left. Then the list must come.
async function zurueck() {
  for (let schritt = 0; schritt < 40; schritt++) {
    const fenster = await warteAuf(() => fensterMitTastatur(seite), 5);
    const menueOffen = await seite.evaluate(() => !!document.querySelector('#spiel [role=menu]'));
    if (fenster === "Kringelkreuz" && !menueOffen) {
      await seite.keyboard.press("Alt+h");
      const liste = await warteAuf(async () => (await fensterMitTastatur(seite)) === "Highscoreliste", 10);
      await seite.keyboard.press("Alt+o");
      return !!liste && !!(await warteAuf(async () => (await fensterMitTastatur(seite)) === "Kringelkreuz", 10));
    }
    const brett = schritt % 3 === 2 ? "Tab" : "Space";
    const taste = menueOffen ? "Escape" : { Spielende: "Enter", Highscoreliste: "Alt+o", Spielbrett: brett }[fenster];
    if (!taste) return false;
    await seite.keyboard.press(taste);
    await schlafe(150);
  }
  return false;
}

let gesendet = 0;
let neuGeladen = 0;
let verloren = "";
try {
  pruefe("das Hauptfenster kommt", !!(await warteAuf(async () => (await fensterMitTastatur(seite)) === "Kringelkreuz", 60)));
  for (let n = 1; n <= Number(schwaelle) && !verloren; n++) {
    const schwall = Array.from({ length: 2 + Math.floor(zufall() * 7) }, ereignis);
    for (const e of schwall) await sende(e);
    gesendet += schwall.length;
    await schlafe(100 + zufall() * 300);
    if (await beendet()) {
      // "Beenden" chosen: the page says so; the run goes on in a new one.
      neuGeladen++;
      await seite.reload();
      if (!(await warteAuf(async () => (await fensterMitTastatur(seite)) === "Kringelkreuz", 60))) verloren = `Schwall ${n}: kein Neustart`;
      continue;
    }
    if ((await bretter()) > 1) verloren = `Schwall ${n}: zwei Bretter nach ${JSON.stringify(schwall)}`;
    else if (fehlerDerSeite.length) verloren = `Schwall ${n}: ${fehlerDerSeite.join(" | ")}`;
    else if (n % 10 === 0 && !(await zurueck())) verloren = `Schwall ${n}: antwortet nicht mehr nach ${JSON.stringify(schwall)}`;
  }
  pruefe(`${schwaelle} Schwälle, ${gesendet} Ereignisse, ${neuGeladen}-mal beendet: nie zwei Bretter, kein Fehler, kein Stillstand`,
         !verloren, `Saat ${saat}: ${verloren}`);
  pruefe("am Ende zurück zum Hauptfenster, die Liste kommt", !verloren && (await zurueck()), `Saat ${saat}`);
} finally {
  clearTimeout(hund);
  await browser.close();
  server.kill();
}
ende();
