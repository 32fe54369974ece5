// What the browser tests and the benchmark share: the site served on the
// loopback, headless Chromium from Debian's package (puppeteer-core
// downloads no browser), and typing into the page's terminal.
"use strict";

const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");

const root = path.resolve(__dirname, "../..");
const puppeteer = require(path.join(root, "build-web/npm/node_modules/puppeteer-core"));

const types = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css",
  ".wasm": "application/wasm", ".txt": "text/plain" };

// The site on a port of the loopback that the system chooses.
function serve(siteDirectory) {
  const site = path.resolve(siteDirectory);
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://x").pathname);
    const file = path.join(site, name.endsWith("/") ? name + "index.html" : name);
    if (!file.startsWith(site + path.sep) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream" });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

// For a closed network: nothing fetched in the background, a new empty
// profile, and the sandbox off only where Chromium refuses it (as root).
function chromiumArguments(profile) {
  const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    `--user-data-dir=${profile}`];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  return args;
}

async function launchBrowser() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "antenna-chromium-"));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true,
    args: chromiumArguments(profile),
  });
  const close = async () => {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return { browser, close };
}

// Waits until the program reads a key with nothing typed ahead.
function waitForKeyRead(page) {
  return page.waitForFunction(() => window.antennaPage && window.antennaPage.waitingForKey(),
    { timeout: 30000 });
}

// Types the keys line by line, each line once the program waits for a key
// (as a person reads the screen first).
async function typeLines(page, keys) {
  for (const line of keys.split("\n").slice(0, -1)) {
    await waitForKeyRead(page);
    if (line) await page.keyboard.type(line);
    await page.keyboard.press("Enter");
  }
}

module.exports = { root, serve, launchBrowser, waitForKeyRead, typeLines };
