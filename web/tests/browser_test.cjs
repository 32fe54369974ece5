// The web page in headless Chromium, against the native programs: the
// default road of REFL and of RECT typed through the page's terminal
// (from the table of contents, as a student goes), the final screen read
// from the widget and compared with the final screen of the native
// scripted run of the same keys, the report document compared with the
// native .txt report, and the plots of each variant printed compared with
// the SVG files of the native --plot. A screenshot of each step is kept.
//   node web/tests/browser_test.cjs SITE NATIVE_BUILD ARTEFACTS
"use strict";

const fs = require("fs");
const os = require("os");
const path = require("path");
const { execFileSync } = require("child_process");

const [siteArgument, nativeBuild, artefacts] = process.argv.slice(2);
if (!siteArgument || !nativeBuild || !artefacts) {
  console.error("usage: node web/tests/browser_test.cjs SITE NATIVE_BUILD ARTEFACTS");
  process.exit(2);
}
const site = path.resolve(siteArgument);
const { root, serve, launchBrowser, waitForKeyRead, typeLines } = require("./page_driver.cjs");
fs.mkdirSync(artefacts, { recursive: true });

// The native scripted run of the same keys: its transcript's final screen
// (the last rows it writes: the rows in use when the run ended), its .txt
// report and the SVG files of its --plot, by name.
function nativeRun(program, keys, options = []) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "antenna-native-"));
  const report = path.join(dir, "report.txt");
  const plotDir = path.join(dir, "plots");
  let transcript;
  let status = 0;
  try {
    transcript = execFileSync(path.join(nativeBuild, program, program),
      [...options, "--printer", report, "--plot", plotDir],
      { input: keys, encoding: "utf8", stdio: ["pipe", "pipe", "ignore"] });
  } catch (error) {
    transcript = error.stdout;
    status = error.status;
  }
  const text = fs.existsSync(report) ? fs.readFileSync(report, "utf8") : "";
  const plots = {};
  for (const name of fs.existsSync(plotDir) ? fs.readdirSync(plotDir).sort() : [])
    plots[name] = fs.readFileSync(path.join(plotDir, name), "utf8");
  fs.rmSync(dir, { recursive: true, force: true });
  const lines = transcript.split("\n");
  if (lines[lines.length - 1] === "") lines.pop();
  return { lines, report: text, status, plots };
}

// The page's plots: for each variant shown, its file names, the SVG shown
// inline, its download's name and bytes, and the longest path drawn (the
// pattern's curve is one path of hundreds of points).
function pagePlots(page) {
  return page.evaluate(async () => {
    const out = [];
    for (const section of document.querySelectorAll("#variants .variant")) {
      const plots = [];
      for (const figure of section.querySelectorAll("figure.plot")) {
        const svg = figure.querySelector(".drawing > svg");
        const link = figure.querySelector("figcaption a");
        const paths = svg ? Array.from(svg.querySelectorAll("path"), (p) => p.getAttribute("d") || "") : [];
        plots.push({
          file: figure.dataset.file,
          shown: svg !== null && svg.getBoundingClientRect().width > 100,
          longestPath: Math.max(0, ...paths.map((d) => (d.match(/[0-9.]+[ ,][0-9.]+/g) || []).length)),
          download: link ? link.download : null,
          bytes: link ? await (await fetch(link.href)).text() : null,
        });
      }
      out.push({ variant: section.dataset.variant, heading: section.querySelector("h3").textContent, plots });
    }
    return out;
  });
}

// The page's plots against the native --plot files: the variants in the
// order printed, every plot shown and offered for download under the
// native file's name with the native file's bytes, the pattern a curve.
function checkPlots(label, shown, native, variants) {
  check(`${label}: the plots of the variants printed are shown, in the order printed`,
    JSON.stringify(shown.map((v) => v.variant)) === JSON.stringify(variants),
    JSON.stringify(shown.map((v) => v.variant)));
  const files = shown.flatMap((v) => v.plots.map((p) => p.file)).sort();
  check(`${label}: each plot is a native --plot file`,
    JSON.stringify(files) === JSON.stringify(Object.keys(native.plots)),
    `page ${files.join(" ")}\nnative ${Object.keys(native.plots).join(" ")}`);
  const plots = shown.flatMap((v) => v.plots);
  const differing = plots.filter((p) => p.bytes !== native.plots[p.file]).map((p) => p.file);
  check(`${label}: each download is the native SVG file`,
    plots.every((p) => p.shown && p.download === p.file) && differing.length === 0,
    `differing: ${differing.join(" ")}`);
  const patterns = plots.filter((p) => p.file.endsWith("-pattern.svg"));
  check(`${label}: each pattern plot draws its curve`, patterns.length === variants.length &&
    patterns.every((p) => p.longestPath >= 100), JSON.stringify(patterns.map((p) => p.longestPath)));
}

function trimmedRows(rows) {
  const trimmed = rows.map((row) => row.replace(/\s+$/, ""));
  while (trimmed.length && trimmed[trimmed.length - 1] === "") trimmed.pop();
  return trimmed;
}

const results = [];
function check(name, ok, detail) {
  results.push(ok);
  console.log(`${ok ? "ok  " : "FAIL"} ${name}${ok || !detail ? "" : "\n" + detail}`);
}

function firstDifference(expected, actual) {
  for (let i = 0; i < Math.max(expected.length, actual.length); ++i)
    if (expected[i] !== actual[i])
      return `line ${i + 1}:\n  native: ${JSON.stringify(expected[i])}\n  page:   ${JSON.stringify(actual[i])}`;
  return "";
}

async function main() {
  const server = await serve(site);
  const base = `http://127.0.0.1:${server.address().port}/`;
  const { browser, close } = await launchBrowser();
  try {
    const page = await browser.newPage();
    const errors = [];
    page.on("pageerror", (error) => errors.push(error.message));
    await page.setViewport({ width: 1700, height: 1000 });
    await page.goto(base, { waitUntil: "load" });
    await waitForKeyRead(page);
    await page.screenshot({ path: path.join(artefacts, "1-contents.png") });
    const contents = trimmedRows(await page.evaluate(() => window.antennaPage.screenRows()));
    check("the table of contents is shown", contents.some((row) => row.includes("REFL")) &&
      contents.some((row) => row.includes("RECT")), contents.join("\n"));

    const road = (program) =>
      fs.readFileSync(path.join(root, program, "tests/scenarios/default_road.keys"), "utf8");
    const steps = [["2-refl-report.png", "1\n" + road("refl")],
      ["3-rect-report.png", "2\n" + road("rect")], ["4-end.png", "3\n"]];
    let keys = "";
    for (const [shot, stepKeys] of steps) {
      await typeLines(page, stepKeys);
      keys += stepKeys;
      if (shot === "4-end.png") {
        await page.waitForFunction(() => window.antennaPage.exitStatus !== null, { timeout: 30000 });
      } else {
        await waitForKeyRead(page);
      }
      await page.screenshot({ path: path.join(artefacts, shot), fullPage: true });
    }
    const native = nativeRun("antenna", keys);
    const screen = trimmedRows(await page.evaluate(() => window.antennaPage.screenRows()));
    const finalScreen = trimmedRows(native.lines.slice(-screen.length));
    check("the final screen is the native run's", screen.length > 0 &&
      firstDifference(finalScreen, screen) === "", firstDifference(finalScreen, screen));
    check("the run ends with status 0", await page.evaluate(() => window.antennaPage.exitStatus) === 0);
    const report = await page.evaluate(() => window.antennaPage.reportText());
    check("the report is the native .txt report", report.length > 0 && report === native.report,
      firstDifference(native.report.split("\n"), report.split("\n")));
    const sheets = await page.evaluate(() =>
      Array.from(document.querySelectorAll("#sheets .sheet pre"), (pre) => pre.textContent));
    check("the report document shows every sheet", sheets.join("\f\n") === report.replace(/\f\n$/, ""),
      `${sheets.length} sheets`);
    const download = await page.evaluate(async () => {
      const link = document.getElementById("download");
      return link.hidden ? null : await (await fetch(link.href)).text();
    });
    check("the .txt download is the report", download === native.report);
    checkPlots("the table of contents", await pagePlots(page), native, ["refl-1", "rect-1"]);
    const ids = await page.evaluate(() => Array.from(document.querySelectorAll("[id]"), (e) => e.id));
    check("the ids of the plots' clip paths are their own in the page", new Set(ids).size === ids.length,
      ids.join(" "));
    await (await page.$("#plots")).screenshot({ path: path.join(artefacts, "4-end-plots.png") });
    check("the page raised no error", errors.length === 0, errors.join("\n"));
    fs.writeFileSync(path.join(artefacts, "report.txt"), report);

    // REFL alone: the help of F1, an answer edited with the editing keys,
    // then Ctrl+C.
    await page.goto(base + "?program=refl", { waitUntil: "load" });
    await waitForKeyRead(page);
    await page.keyboard.press("F1");
    await waitForKeyRead(page);
    await page.screenshot({ path: path.join(artefacts, "5-help.png") });
    await page.keyboard.press("Escape");
    await waitForKeyRead(page);
    for (const key of ["5", "ArrowLeft", "1", "Home", "Delete", "End", "Backspace", "Insert",
      "2", "ArrowLeft", "7", "Enter"])
      key.length === 1 ? await page.keyboard.type(key) : await page.keyboard.press(key);
    await waitForKeyRead(page);
    await page.screenshot({ path: path.join(artefacts, "6-edited-answer.png") });
    await page.keyboard.down("Control");
    await page.keyboard.press("KeyC");
    await page.keyboard.up("Control");
    await waitForKeyRead(page);
    await page.screenshot({ path: path.join(artefacts, "7-break.png") });
    await page.keyboard.press("Enter"); // "Hit any key to return to system"
    await page.waitForFunction(() => window.antennaPage.exitStatus !== null, { timeout: 30000 });
    await page.screenshot({ path: path.join(artefacts, "8-interrupted.png") });
    const sent = Buffer.from(await page.evaluate(() => window.antennaPage.sentKeys()));
    const interrupted = nativeRun("refl", sent);
    const editedScreen = trimmedRows(await page.evaluate(() => window.antennaPage.screenRows()));
    const nativeScreen = trimmedRows(interrupted.lines.slice(-editedScreen.length));
    check("F1, the editing keys and Ctrl+C give the native run's screen", editedScreen.length > 0 &&
      firstDifference(nativeScreen, editedScreen) === "", firstDifference(nativeScreen, editedScreen));
    check("Ctrl+C ends the run as the interrupt key",
      await page.evaluate(() => window.antennaPage.exitStatus) === 130 && interrupted.status === 130,
      `page ${await page.evaluate(() => window.antennaPage.exitStatus)}, native ${interrupted.status}`);

    // RECT alone in English: the default road against the native run.
    await page.goto(base + "?program=rect&language=en", { waitUntil: "load" });
    const rectKeys = road("rect");
    await typeLines(page, rectKeys);
    await page.waitForFunction(() => window.antennaPage.exitStatus !== null, { timeout: 30000 });
    await page.screenshot({ path: path.join(artefacts, "9-rect-english.png"), fullPage: true });
    const english = nativeRun("rect", rectKeys, ["--language", "en"]);
    const englishScreen = trimmedRows(await page.evaluate(() => window.antennaPage.screenRows()));
    const nativeEnglish = trimmedRows(english.lines.slice(-englishScreen.length));
    check("English: the final screen is the native run's", englishScreen.length > 0 &&
      firstDifference(nativeEnglish, englishScreen) === "", firstDifference(nativeEnglish, englishScreen));
    const englishReport = await page.evaluate(() => window.antennaPage.reportText());
    check("English: the report is the native .txt report",
      englishReport.length > 0 && englishReport === english.report,
      firstDifference(english.report.split("\n"), englishReport.split("\n")));
    const englishPlots = await pagePlots(page);
    checkPlots("English", englishPlots, english, ["rect-1"]);
    check("English: the plots' words are English", englishPlots.length === 1 &&
      englishPlots[0].heading === "RECT, variant 1" &&
      englishPlots[0].plots.every((p) => p.bytes && !/[А-Яа-я]/.test(p.bytes)), englishPlots[0]?.heading);
    await (await page.$("#plots")).screenshot({ path: path.join(artefacts, "10-rect-english-plots.png") });
  } catch (error) {
    const pages = await browser.pages();
    if (pages.length) await pages[pages.length - 1].screenshot({ path: path.join(artefacts, "failure.png") });
    throw error;
  } finally {
    await close();
    server.close();
  }
}

main().then(() => {
  const failed = results.filter((ok) => !ok).length;
  console.log(`browser: ${results.length - failed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}, (error) => {
  console.error(error);
  console.log(`browser: ${results.filter((ok) => ok).length} passed, 1 failed`);
  process.exit(1);
});
