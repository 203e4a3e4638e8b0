// Replays customer events as the agent's side does, with rrweb's Replayer in a headless chromium,
// one event at a time as a live session receives them, and reports what the replay showed.
//   node check.mjs <chromium> <events.json> <report.json> <screenshot.png>
// events.json holds the customer events in the order the hub received them. report.json gets
//   problems  every error or warning of the page or the replayer
//   frame     the replayer's frame size, from the meta event
//   steps     after each event: the replayed document's number of images and, of its first
//             image once decoded, the source, the laid-out size and the natural size
// and screenshot.png the replayed frame after the last event, one pixel per CSS pixel.
// Exits 0 once the report is written, whatever it holds; otherwise non-zero with the error.
import { readFile, writeFile } from "node:fs/promises";
import puppeteer from "puppeteer-core";

const [executablePath, eventsPath, reportPath, screenshotPath] = process.argv.slice(2);
const deadline = setTimeout(() => {
  console.error("replay check: timed out");
  process.exit(2);
}, 240_000);

// Runs in the page: decodes the events and sizes the frame.
async function decode(customerEvents) {
  window.checkProblems = [];
  window.checkEvents = await agentView.decodeCustomerEvents(customerEvents);
  const meta = window.checkEvents.find((event) => event.type === rrweb.EventType.Meta);
  return meta ? { width: meta.data.width, height: meta.data.height } : null;
}

// Runs in the page: adds the events to a live replayer one by one, each once the previous one
// has been cast, and looks at the replayed document after each.
async function replayStepByStep() {
  const problems = window.checkProblems;
  const logger = {
    log: (...args) => console.log(...args),
    warn: (...args) => problems.push("replayer: " + args.map(String).join(" ")),
  };
  const events = window.checkEvents;
  const replayer = new rrweb.Replayer([], { root: document.getElementById("player"), liveMode: true, logger });
  // Timed from the first event, so that each event plays as it comes: an event from before the
  // start would be fast-forwarded into the replayer's virtual DOM, which a live replayer does not
  // put on the page.
  replayer.startLive(events[0].timestamp);
  // An error the replayer throws from its animation frames never casts the event it was on.
  const failed = new Promise((resolve) => {
    window.addEventListener("error", (error) => resolve(error.message));
    window.addEventListener("unhandledrejection", (rejection) => resolve(String(rejection.reason)));
  });
  const steps = [];
  for (const event of events) {
    const cast = new Promise((resolve) => {
      const onCast = (castEvent) => {
        if (castEvent !== event) return;
        replayer.off("event-cast", onCast);
        resolve();
      };
      replayer.on("event-cast", onCast);
    });
    replayer.addEvent(event);
    const error = await Promise.race([cast.then(() => null), failed]);
    if (error !== null) {
      problems.push(`event ${steps.length} was not replayed: ${error}`);
      break;
    }
    const images = replayer.iframe.contentDocument ? [...replayer.iframe.contentDocument.images] : [];
    const step = { type: event.type, images: images.length };
    if (images.length) {
      const image = images[0];
      try {
        await image.decode();
      } catch (error) {
        problems.push(`the image after event ${steps.length} does not decode: ${error}`);
      }
      const box = image.getBoundingClientRect();
      Object.assign(step, {
        src: image.getAttribute("src"),
        width: box.width,
        height: box.height,
        naturalWidth: image.naturalWidth,
        naturalHeight: image.naturalHeight,
      });
    }
    steps.push(step);
  }
  return steps;
}

let browser;
try {
  browser = await puppeteer.launch({
    executablePath,
    headless: true,
    // Chromium runs as root only without its sandbox; the page is our own, from disk.
    args: process.getuid() === 0 ? ["--no-sandbox"] : [],
    timeout: 120_000,
    protocolTimeout: 180_000,
  });
  // The tab the browser opens with: one page in all.
  const [page = await browser.newPage()] = await browser.pages();
  page.setDefaultTimeout(120_000);
  const pageProblems = [];
  page.on("pageerror", (error) => pageProblems.push("page error: " + error.message));
  page.on("console", (message) => {
    if (message.type() === "error" || message.type() === "warn") {
      pageProblems.push(`console ${message.type()}: ${message.text()}`);
    }
  });
  page.on("requestfailed", (request) => pageProblems.push(`request failed: ${request.url()}`));
  await page.goto(new URL("check.html", import.meta.url).href, { waitUntil: "load" });

  const customerEvents = JSON.parse(await readFile(eventsPath, "utf8"));
  const frame = await page.evaluate(decode, customerEvents);
  if (frame) {
    // Room for the whole iframe, border included, one pixel per CSS pixel.
    await page.setViewport({ width: Math.ceil(frame.width) + 16, height: Math.ceil(frame.height) + 16, deviceScaleFactor: 1 });
  }
  const steps = await page.evaluate(replayStepByStep);
  // The frame as the iframe shows it, inside the iframe's border.
  const iframe = await page.$(".replayer-wrapper iframe");
  const box = iframe ? await iframe.boxModel() : null;
  if (box) {
    const [topLeft, , bottomRight] = box.content;
    const clip = { x: topLeft.x, y: topLeft.y, width: bottomRight.x - topLeft.x, height: bottomRight.y - topLeft.y };
    await page.screenshot({ path: screenshotPath, clip });
  }
  const problems = pageProblems.concat(await page.evaluate(() => window.checkProblems));
  await writeFile(reportPath, JSON.stringify({ problems, frame, steps }));
  await browser.close();
  clearTimeout(deadline);
  process.exit(0);
} catch (error) {
  console.error("replay check: " + (error && error.stack ? error.stack : error));
  if (browser) await browser.close().catch(() => {});
  process.exit(1);
}
