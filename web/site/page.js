// The web page: the program's module on an 80x25 terminal widget, the
// printed report as a document beside it, and the plots of each variant
// printed as SVG.
"use strict";

(function () {
  const params = new URLSearchParams(window.location.search);
  const program = ["refl", "rect"].includes(params.get("program")) ? params.get("program") : "antenna";
  const language = params.get("language") === "en" ? "en" : "ru";
  const languageChoice = document.getElementById("language");
  languageChoice.value = language;

  // The page's own words in its language (the program's screens, reports
  // and plots are in it too).
  const words = {
    en: {
      loading: "Loading…", restart: "Start again", printer: "Printer",
      downloadText: "Download .txt", print: "Print", plots: "Plots",
      noReport: "Nothing printed yet: the report appears here when a program prints it.",
      noPlots: "The plots of each variant appear here when it is printed.",
      variant: (program, number) => `${program}, variant ${number}`,
      download: "Download",
      ended: (status) => `The run has ended (status ${status}).`,
      unloadable: "The program could not be loaded: ",
    },
    ru: {
      loading: "Загрузка…", restart: "Начать снова", printer: "Принтер",
      downloadText: "Скачать .txt", print: "Напечатать", plots: "Графики",
      noReport: "Пока ничего не напечатано: отчёт появится здесь, когда программа его напечатает.",
      noPlots: "Графики каждого варианта появятся здесь, когда он будет напечатан.",
      variant: (program, number) => `${program}, вариант ${number}`,
      download: "Скачать",
      ended: (status) => `Работа окончена (код ${status}).`,
      unloadable: "Программу не удалось загрузить: ",
    },
  }[language];
  document.documentElement.lang = language;
  for (const element of document.querySelectorAll("[data-word]"))
    element.textContent = words[element.dataset.word];
  // Another language starts the page again in it.
  languageChoice.addEventListener("change", () => {
    params.set("language", languageChoice.value);
    window.location.search = params.toString();
  });
  const statusLine = document.getElementById("status");
  const restart = document.getElementById("restart");

  const terminal = new Terminal({
    cols: 80,
    rows: 25,
    cursorBlink: true,
    fontFamily: '"DejaVu Sans Mono", "Courier New", monospace',
    fontSize: 16,
    scrollback: 0,
  });
  terminal.open(document.getElementById("terminal"));

  // The keys the widget sends, as bytes, and the one read that waits for
  // them (the program waits for at most one key at a time).
  const keys = {
    queue: [],
    waiter: null,
    // For the benchmarks: the time the program ran between key reads, and
    // when it first waited for a key (from the start of the page's load).
    busyMs: 0,
    resumed: null,
    firstWaitMs: null,
    sent: [],  // every byte of the run, for the tests
    push(bytes) {
      for (const b of bytes) this.queue.push(b);
      for (const b of bytes) this.sent.push(b);
      this.wake();
    },
    wake() {
      if (this.waiter && this.queue.length) {
        const { resolve, timer } = this.waiter;
        this.waiter = null;
        clearTimeout(timer);
        this.resumed = performance.now();
        resolve(this.queue.shift());
      }
    },
    // The next byte, or -1 when none comes within `milliseconds` (-1: no limit).
    next(milliseconds) {
      const now = performance.now();
      if (this.resumed !== null) this.busyMs += now - this.resumed;
      if (this.firstWaitMs === null) this.firstWaitMs = now;
      this.resumed = null;
      if (this.queue.length) {
        this.resumed = now;
        return Promise.resolve(this.queue.shift());
      }
      return new Promise((resolve) => {
        const timer = milliseconds >= 0 ? setTimeout(() => {
          this.waiter = null;
          this.resumed = performance.now();
          resolve(-1);
        }, milliseconds) : null;
        this.waiter = { resolve, timer, limited: milliseconds >= 0 };
      });
    },
    // Until the page has painted what was written: an animation frame, at
    // most 50 ms (a hidden page has none). The wait is not the program's
    // time.
    paint() {
      const start = performance.now();
      return new Promise((resolve) => {
        let timer = null;
        const done = () => {
          if (timer === null) return;
          clearTimeout(timer);
          timer = null;
          this.busyMs -= performance.now() - start;
          resolve();
        };
        timer = setTimeout(done, 50);
        requestAnimationFrame(() => setTimeout(done, 0));
      });
    },
    has(byte) { return this.queue.includes(byte); },
    clear() { this.queue.length = 0; },
    // The program stands in a read of a new key (not in the short wait for
    // the rest of an escape sequence) with nothing typed ahead.
    waiting() { return this.waiter !== null && !this.waiter.limited && this.queue.length === 0; },
  };
  const encoder = new TextEncoder();
  terminal.onData((data) => keys.push(encoder.encode(data)));

  // Tones: a square wave, as from the speaker.
  let audio = null;
  function tone(frequency, seconds) {
    try {
      audio = audio || new AudioContext();
      if (frequency < 20 || frequency > 20000 || !(seconds > 0)) return;
      const oscillator = audio.createOscillator();
      const gain = audio.createGain();
      oscillator.type = "square";
      oscillator.frequency.value = frequency;
      gain.gain.value = 0.05;
      oscillator.connect(gain).connect(audio.destination);
      oscillator.start();
      oscillator.stop(audio.currentTime + seconds);
    } catch (e) {
      // No audio (a page without a user gesture yet): the tone is silent.
    }
  }
  terminal.onBell(() => tone(800, 0.1));

  // The report: sheets separated by a line holding a form feed.
  const sheets = document.getElementById("sheets");
  const download = document.getElementById("download");
  const printButton = document.getElementById("print");
  let reportText = "";
  let downloadUrl = null;
  function showReport(text) {
    if (text === reportText) return;
    reportText = text;
    sheets.replaceChildren();
    for (const sheet of text.split("\f\n")) {
      if (!sheet) continue;
      const section = document.createElement("section");
      section.className = "sheet";
      const pre = document.createElement("pre");
      pre.textContent = sheet;
      section.appendChild(pre);
      sheets.appendChild(section);
    }
    const any = text.length > 0;
    document.getElementById("no-report").hidden = any;
    download.hidden = printButton.hidden = !any;
    if (downloadUrl) URL.revokeObjectURL(downloadUrl);
    downloadUrl = URL.createObjectURL(new Blob([text], { type: "text/plain;charset=utf-8" }));
    download.href = downloadUrl;
  }
  printButton.addEventListener("click", () => window.print());

  // The plots: for each variant printed (in the order of its first print;
  // printed again, its plots are those of the latest print), each plot as
  // SVG with its download, named as the files of --plot.
  const variants = document.getElementById("variants");
  const plotUrls = [];
  let plotMs = 0;
  function clearPlots() {
    variants.replaceChildren();
    for (const url of plotUrls.splice(0)) URL.revokeObjectURL(url);
    document.getElementById("no-plots").hidden = false;
  }
  function variantPrinted(variant) {
    const [program, number] = variant.split("-");
    let section = variants.querySelector(`section[data-variant="${variant}"]`);
    if (!section) {
      section = document.createElement("section");
      section.className = "variant";
      section.dataset.variant = variant;
      variants.appendChild(section);
    }
    const heading = document.createElement("h3");
    heading.textContent = words.variant(program.toUpperCase(), number);
    section.replaceChildren(heading);
    document.getElementById("no-plots").hidden = true;
  }
  function plotDrawn(variant, file, svg) {
    const section = variants.querySelector(`section[data-variant="${variant}"]`);
    const figure = document.createElement("figure");
    figure.className = "plot";
    figure.dataset.file = file;
    const drawing = document.createElement("div");
    drawing.className = "drawing";
    // Every plot names its clip path alike ("clip1"); in one document each
    // figure's ids are made its own (the download keeps the file's bytes).
    drawing.innerHTML = svg.replace(/id="([^"]*)"/g, `id="${file}-$1"`)
      .replace(/url\(#([^)]*)\)/g, `url(#${file}-$1)`);
    const caption = document.createElement("figcaption");
    const link = document.createElement("a");
    const url = URL.createObjectURL(new Blob([svg], { type: "image/svg+xml" }));
    plotUrls.push(url);
    link.href = url;
    link.download = file;
    link.textContent = `${words.download} ${file}`;
    caption.appendChild(link);
    figure.append(drawing, caption);
    section.appendChild(figure);
  }

  function drawReport(instance) {
    try {
      showReport(instance.FS.readFile("/report.txt", { encoding: "utf8" }));
    } catch (e) {
      showReport("");
    }
  }
  // Read and drawn once the program waits (not at every line printed).
  let reportPending = false;
  function reportChanged(instance) {
    if (reportPending) return;
    reportPending = true;
    setTimeout(() => {
      reportPending = false;
      drawReport(instance);
    }, 0);
  }

  let started = 0;
  let runs = 0;
  function start() {
    restart.hidden = true;
    terminal.reset();
    keys.clear();
    keys.sent = [];
    showReport("");
    clearPlots();
    plotMs = 0;
    keys.busyMs = 0;
    keys.resumed = null;
    statusLine.textContent = "";
    started = performance.now();
    const run = ++runs;
    // The module's own object: the C++ side calls these members.
    const instance = {
      arguments: program === "antenna" ? [language] : [program, language],
      keys,
      terminalWrite: (bytes) => terminal.write(bytes),
      tone,
      reportChanged: () => reportChanged(instance),
      variantPrinted,
      plotDrawn,
      plotsDrawn: (variant, milliseconds) => { plotMs += milliseconds; },
      print: (line) => console.log(line),
      printErr: (line) => console.warn(line),
      ended: (status) => {
        if (run !== runs) return;
        if (keys.resumed !== null) keys.busyMs += performance.now() - keys.resumed;
        keys.resumed = null;
        drawReport(instance);
        statusLine.textContent = words.ended(status);
        window.antennaPage.exitStatus = status;
        restart.hidden = false;
      },
    };
    createAntenna(instance).then(() => {
      window.antennaPage.readyMs = performance.now() - started;
      terminal.focus();
    }, (error) => {
      statusLine.textContent = words.unloadable + error;
    });
  }
  restart.addEventListener("click", () => {
    window.antennaPage.exitStatus = null;
    start();
  });

  // For the browser tests and for a curious reader: the widget's screen.
  window.antennaPage = {
    exitStatus: null,
    readyMs: null,
    waitingForKey: () => keys.waiting(),
    busyMs: () => keys.busyMs,
    plotMs: () => plotMs,
    firstWaitMs: () => keys.firstWaitMs,
    screenRows() {
      const buffer = terminal.buffer.active;
      const rows = [];
      for (let y = 0; y < terminal.rows; ++y) {
        const line = buffer.getLine(buffer.viewportY + y);
        rows.push(line ? line.translateToString(true) : "");
      }
      return rows;
    },
    reportText: () => reportText,
    sentKeys: () => keys.sent.slice(),
  };
  start();
})();
