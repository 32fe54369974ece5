// The web page in headless Chromium, against the native programs: the
// default road of REFL and of RECT typed through the page's terminal
// (from the table of contents, as a student goes), the final screen read
// from the widget and compared with the final screen of the native
// scripted run of the same keys, and the report document compared with
// the native .txt report. A screenshot of each step is kept.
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
// (the last rows it writes: the rows in use when the run ended) and its
// .txt report.
function nativeRun(program, keys, options = []) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "antenna-native-"));
  const report = path.join(dir, "report.txt");
  let transcript;
  let status = 0;
  try {
    transcript = execFileSync(path.join(nativeBuild, program, program), [...options, "--printer", report],
      { input: keys, encoding: "utf8", stdio: ["pipe", "pipe", "ignore"] });
  } catch (error) {
    transcript = error.stdout;
    status = error.status;
  }
  const text = fs.existsSync(report) ? fs.readFileSync(report, "utf8") : "";
  fs.rmSync(dir, { recursive: true, force: true });
  const lines = transcript.split("\n");
  if (lines[lines.length - 1] === "") lines.pop();
  return { lines, report: text, status };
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
