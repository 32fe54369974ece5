// The web edition's size and speed, measured in one run on this machine:
// the site's compressed size, the time from the start of the page's load
// until the table of contents waits for a key, and REFL's default road
// (its default pattern and report) in the page against the native program
// and the node build. The page's time is the time the program ran between
// key reads, its plots (drawn at the key read after the print) included and
// also given apart; the native and node times are whole scripted runs
// (median of RUNS), start-up included, the native one also with the same
// plots written by --plot.
//   node web/tests/bench.cjs SITE NATIVE_BUILD NODE_BUILD
"use strict";

const fs = require("fs");
const os = require("os");
const path = require("path");
const zlib = require("zlib");
const { execFileSync } = require("child_process");
const { root, serve, launchBrowser, waitForKeyRead, typeLines } = require("./page_driver.cjs");

const [site, nativeBuild, nodeBuild] = process.argv.slice(2);
if (!site || !nativeBuild || !nodeBuild) {
  console.error("usage: node web/tests/bench.cjs SITE NATIVE_BUILD NODE_BUILD");
  process.exit(2);
}
const runs = Number(process.env.RUNS || 15);
const keys = fs.readFileSync(path.join(root, "refl/tests/scenarios/default_road.keys"), "utf8");

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function siteSizes() {
  let raw = 0;
  let gzip = 0;
  let brotli = 0;
  const walk = (dir) => {
    for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
      const file = path.join(dir, entry.name);
      if (entry.isDirectory()) { walk(file); continue; }
      const bytes = fs.readFileSync(file);
      raw += bytes.length;
      gzip += zlib.gzipSync(bytes, { level: 9 }).length;
      brotli += zlib.brotliCompressSync(bytes).length;
    }
  };
  walk(site);
  return { raw, gzip, brotli };
}

function timedRuns(command, args, before = () => {}) {
  const times = [];
  for (let i = 0; i < runs; ++i) {
    before();
    const start = process.hrtime.bigint();
    execFileSync(command, args, { input: keys, stdio: ["pipe", "ignore", "ignore"] });
    times.push(Number(process.hrtime.bigint() - start) / 1e6);
  }
  return median(times);
}

async function pageTimes() {
  const server = await serve(site);
  const base = `http://127.0.0.1:${server.address().port}/`;
  const { browser, close } = await launchBrowser();
  const interactive = [];
  const busy = [];
  const plots = [];
  try {
    const page = await browser.newPage();
    for (let i = 0; i < Math.min(runs, 5); ++i) {
      await page.goto(base, { waitUntil: "load" });
      await waitForKeyRead(page);
      interactive.push(await page.evaluate(() => window.antennaPage.firstWaitMs()));
      await page.goto(base + "?program=refl", { waitUntil: "load" });
      await typeLines(page, keys);
      await page.waitForFunction(() => window.antennaPage.exitStatus !== null, { timeout: 30000 });
      busy.push(await page.evaluate(() => window.antennaPage.busyMs()));
      plots.push(await page.evaluate(() => window.antennaPage.plotMs()));
    }
  } finally {
    await close();
    server.close();
  }
  return { interactive: median(interactive), busy: median(busy), plots: median(plots) };
}

async function main() {
  const sizes = siteSizes();
  const native = timedRuns(path.join(nativeBuild, "refl/refl"), ["--printer", "/dev/null"]);
  const plotDir = fs.mkdtempSync(path.join(os.tmpdir(), "antenna-bench-"));
  const plotted = timedRuns(path.join(nativeBuild, "refl/refl"),
    ["--printer", "/dev/null", "--plot", plotDir], () => {
      for (const name of fs.readdirSync(plotDir)) fs.rmSync(path.join(plotDir, name));
    });
  fs.rmSync(plotDir, { recursive: true, force: true });
  const node = timedRuns("node", [path.join(nodeBuild, "web/refl/refl.js"), "--printer", "/dev/null"]);
  const page = await pageTimes();
  const mb = (n) => (n / 1e6).toFixed(2) + " MB";
  console.log(`site: ${mb(sizes.raw)}, gzip -9 ${mb(sizes.gzip)}, brotli ${mb(sizes.brotli)}`);
  console.log(`interactive after loading: ${page.interactive.toFixed(0)} ms`);
  console.log(`REFL default road: native ${native.toFixed(1)} ms, page ${page.busy.toFixed(1)} ms ` +
    `(${(page.busy / native).toFixed(1)}x native), node ${node.toFixed(1)} ms ` +
    `(${(node / native).toFixed(1)}x native)`);
  const road = page.busy - page.plots;
  console.log(`  without the plots: page ${road.toFixed(1)} ms (${(road / native).toFixed(1)}x native); ` +
    `the plots in the page ${page.plots.toFixed(1)} ms`);
  console.log(`  with the plots: native with --plot ${plotted.toFixed(1)} ms, page ${page.busy.toFixed(1)} ms ` +
    `(${(page.busy / plotted).toFixed(1)}x native)`);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
