// Starting the stand-in server, the app and Chromium for the end-to-end tests, and stopping
// them again. Every process listens on a free loopback port; every test gets fresh folders.
import { spawn } from "node:child_process";
import fs from "node:fs";
import https from "node:https";
import net from "node:net";
import os from "node:os";
import path from "node:path";
import { after, before } from "node:test";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
export const sourceDir = path.resolve(here, "../..");
export const buildDir = process.env.PW_BUILD_DIR || path.join(sourceDir, "build");
export const screenshotDir = process.env.PW_SCREENSHOT_DIR || path.join(buildDir, "e2e-screenshots");

export function temporaryFolder(prefix) {
  return fs.mkdtempSync(path.join(os.tmpdir(), `${prefix}-`));
}

export function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.unref();
    server.on("error", reject);
    server.listen(0, "127.0.0.1", () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// Spawns a program and waits for a line of its output that matches `ready`.
export function startProcess(program, args, ready, { timeoutMs = 20000, env = {} } = {}) {
  return new Promise((resolve, reject) => {
    const child = spawn(program, args, { env: { ...process.env, ...env }, stdio: ["ignore", "pipe", "pipe"] });
    let output = "";
    const timer = setTimeout(() => {
      child.kill("SIGTERM");
      reject(new Error(`${path.basename(program)} did not start in time:\n${output}`));
    }, timeoutMs);
    const onData = (chunk) => {
      output += chunk.toString();
      const match = ready.exec(output);
      if (match) {
        clearTimeout(timer);
        child.stdout.off("data", onData);
        child.stdout.resume();
        child.stderr.resume();
        resolve({ child, match });
      }
    };
    child.stdout.on("data", onData);
    child.stderr.on("data", (chunk) => { output += chunk.toString(); });
    child.on("exit", (code) => {
      clearTimeout(timer);
      reject(new Error(`${path.basename(program)} ended (${code}) before it was ready:\n${output}`));
    });
  });
}

export async function stopProcess(child) {
  if (!child || child.exitCode !== null) return;
  const ended = new Promise((resolve) => child.once("exit", resolve));
  child.kill("SIGTERM");
  const timer = setTimeout(() => child.kill("SIGKILL"), 5000);
  await ended;
  clearTimeout(timer);
}

// The stand-in server over HTTPS on a free port, its certificate written to `dataDir`.
export async function startServer(dataDir) {
  const port = await freePort();
  const program = path.join(buildDir, "server", "plenwick-server");
  const { child } = await startProcess(program, ["--port", String(port), "--data-dir", dataDir], /listening on (\S+)/);
  return { child, port, dataDir };
}

// The app's bundle settings pointed at the server on `port`, pinning the certificate it wrote.
export function writeAppConfig(folder, serverPort, serverDataDir) {
  const bundle = JSON.parse(fs.readFileSync(path.join(sourceDir, "config", "bundle.json"), "utf8"));
  bundle.HostURI = `localhost:${serverPort}`;
  bundle.RealtimeDatabaseURL = `https://localhost:${serverPort}/realtime/root`;
  bundle.PaymentGatewayURL = `https://localhost:${serverPort}`;
  bundle.TermsWebSiteURL = `https://localhost:${serverPort}`;
  bundle.WebSiteURL = `https://localhost:${serverPort}`;
  // The certificate the app pins, copied alone: the server's key is in no resource folder.
  const certificates = path.join(folder, "certificate");
  fs.mkdirSync(certificates, { recursive: true });
  for (const name of fs.readdirSync(serverDataDir).filter((entry) => entry.endsWith(".cer"))) {
    fs.copyFileSync(path.join(serverDataDir, name), path.join(certificates, name));
  }
  bundle.ResourceDirectories = [path.join(sourceDir, "config", "resources"), certificates];
  const file = path.join(folder, "bundle.json");
  fs.writeFileSync(file, JSON.stringify(bundle, null, 2));
  // The localisation table is looked up beside the settings.
  for (const name of fs.readdirSync(path.join(sourceDir, "config"))) {
    if (name.endsWith(".json") && name !== "bundle.json") fs.copyFileSync(path.join(sourceDir, "config", name), path.join(folder, name));
  }
  return file;
}

// `screen` ("320x568") starts the app on a phone of that size.
export async function startApp({ config, dataDir, screen }) {
  const program = path.join(buildDir, "app", "plenwick-investors");
  const args = ["--port", "0", "--data-dir", dataDir];
  if (config) args.push("--config", config);
  if (screen) args.push("--screen", screen);
  const { child, match } = await startProcess(program, args, /open (http:\/\/127\.0\.0\.1:\d+\/)/);
  return { child, url: match[1] };
}

export async function startFixtureApp() {
  const program = path.join(buildDir, "tests", "e2e", "presenter", "presenter-fixture-app");
  const { child, match } = await startProcess(program, ["--port", "0"], /open (http:\/\/127\.0\.0\.1:\d+\/)/);
  return { child, url: match[1] };
}

export const chromiumFlags = [
  "--headless", "--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking",
  "--disable-component-update", "--disable-sync", "--disable-quic",
];

// Debian's Chromium with a fresh profile; playwright-core only drives it.
export async function openBrowser() {
  const { chromium } = await import("playwright-core");
  const profile = temporaryFolder("pw-e2e-profile");
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.PW_CHROMIUM || "/usr/bin/chromium",
    headless: true,
    args: chromiumFlags,
    viewport: { width: 480, height: 900 },
  });
  const page = context.pages()[0] || (await context.newPage());
  return {
    context,
    page,
    async close() {
      await context.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Saves "<test>-<nn>-<step>.png" of the phone under the build folder.
export function screenshotter(page, test) {
  fs.mkdirSync(screenshotDir, { recursive: true });
  let step = 0;
  return async (name) => {
    step += 1;
    const file = path.join(screenshotDir, `${test}-${String(step).padStart(2, "0")}-${name}.png`);
    await page.locator("#phone").screenshot({ path: file });
    // A picture the page could not draw shows as a faint box: no walk may leave one on screen.
    const faint = await page.locator("#phone .image.missing").evaluateAll((parts) => parts.map((part) => part.title || "?"));
    if (faint.length) throw new Error(`${test} ${name}: pictures drawn as faint boxes: ${faint.join(", ")}`);
    return file;
  };
}

// Waits until the page has drawn a screen of at least `revision`.
export async function waitForDrawn(page, revision = 0, timeout = undefined) {
  await page.waitForFunction((least) => Number(document.body.dataset.revision || -1) >= least, revision, { timeout });
}

// The element of the view with this outlet name.
export function view(page, name) {
  return page.locator(`#phone [data-name="${name}"]`).first();
}

export async function waitForView(page, name, timeout = 15000) {
  await view(page, name).waitFor({ state: "visible", timeout });
}

// Waits until the view with this outlet name shows `title` (a button's changing title).
export async function waitForTitle(page, name, title) {
  await page.waitForFunction(([button, text]) => document.querySelector(`#phone [data-name="${button}"]`)?.textContent.includes(text),
    [name, title]);
}

// Waits until the control with this outlet name takes touches (it is enabled).
export async function waitForEnabled(page, name) {
  await page.waitForFunction((control) => {
    const element = document.querySelector(`#phone [data-name="${control}"]`);
    return element && !element.classList.contains("swallows");
  }, name);
}

// The table row on the phone that shows `text`.
export function tableRow(page, text) {
  return page.locator('#phone [data-type="TableViewCell"]').filter({ hasText: text }).first();
}

// Clicks into the field with this outlet name and types `text` on the keyboard.
export async function typeInto(page, name, text) {
  await view(page, name).locator("input").click();
  await page.waitForFunction((field) => document.activeElement?.closest(`[data-name="${field}"]`), name);
  await page.keyboard.type(text, { delay: 30 });
  await page.waitForFunction(([field, value]) => document.querySelector(`[data-name="${field}"] input`)?.value.length === value.length,
    [name, text]);
}

// A wheel over the named view scrolls the page that holds it; waits for the new drawing.
export async function scrollOver(page, name, dy) {
  const box = await view(page, name).boundingBox();
  const before = (await view(page, name).boundingBox()).y;
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.wheel(0, dy);
  await page.waitForFunction(([field, top]) => document.querySelector(`#phone [data-name="${field}"]`)?.getBoundingClientRect().y !== top,
    [name, before]);
}

// A wheel over the named view (a table, say) scrolls what it holds; waits for the next drawing.
export async function wheelOver(page, name, dy) {
  const box = await view(page, name).boundingBox();
  const drawn = await page.evaluate(() => Number(document.body.dataset.revision || -1));
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.wheel(0, dy);
  await waitForDrawn(page, drawn + 1);
}

// The table row showing `text`, once its table has scrolled it onto the phone: a table draws
// only the rows in view, so on a short phone a lower row needs the wheel over the list's rows.
export async function scrolledRow(page, text) {
  const row = tableRow(page, text);
  const rows = page.locator('#phone [data-type="TableViewCell"]');
  const phone = await page.locator("#screen").boundingBox();
  await rows.first().waitFor();
  // A keyboard open over the list (its search field's) is closed first, as a person would.
  const keyboardDone = page.locator("#keyboard").getByText("Done", { exact: true });
  if (await keyboardDone.count()) {
    await keyboardDone.first().click();
    await page.waitForFunction(() => !document.querySelector("#keyboard")?.textContent.includes("Done"));
  }
  for (let turn = 0; turn < 12; turn += 1) {
    // Clear of the foot of the phone and of a keyboard's bar over it.
    const bottom = await page.evaluate((foot) => Math.min(foot, ...[...document.querySelectorAll("#keyboard > *")]
      .map((part) => part.getBoundingClientRect()).filter((box) => box.height > 0).map((box) => box.y)), phone.y + phone.height);
    if (await row.count()) {
      const box = await row.boundingBox();
      if (box && box.y + box.height <= bottom) return row;
    }
    const last = await rows.last().boundingBox();
    if (!last) break;
    const drawn = await page.evaluate(() => Number(document.body.dataset.revision || -1));
    await page.mouse.move(last.x + last.width / 2, Math.min(last.y + last.height / 2, phone.y + phone.height - 10));
    await page.mouse.wheel(0, 150);
    // A list at its end draws nothing new: the row is as far up as it goes.
    const moved = await waitForDrawn(page, drawn + 1, 3000).then(() => true, () => false);
    if (!moved) break;
  }
  return row;
}

// A view's box relative to the phone's screen, in points.
export async function boxOnScreen(page, locator) {
  const phone = await page.locator("#screen").boundingBox();
  const box = await locator.boundingBox();
  return box && { x: box.x - phone.x, y: box.y - phone.y, width: box.width, height: box.height };
}

// Asserts that the views with these outlet names lie wholly on a screen of `size` ({width, height}):
// nothing cut off at the sides or the foot.
export async function onScreen(page, size, ...names) {
  for (const name of names) {
    const box = await boxOnScreen(page, view(page, name));
    if (!box) throw new Error(`${name} is not drawn`);
    if (!(box.x >= 0 && box.x + box.width <= size.width + 0.5)) throw new Error(`${name} does not fit across: ${JSON.stringify(box)}`);
    if (!(box.y >= 0 && box.y + box.height <= size.height + 0.5)) throw new Error(`${name} does not fit down: ${JSON.stringify(box)}`);
  }
}

// Asserts that the views (outlet names or locators) lie wholly on a screen of `size` and that
// nothing hides any part of them: their middle and the middles of their edges are not under a
// bar, a button or a sheet drawn over them, nor scrolled out of the box that clips them. (Not
// the very corners: the phone's own rounded corners clip a bar's buttons at its foot.)
export async function inSight(page, size, ...targets) {
  for (const target of targets) {
    const locator = typeof target === "string" ? view(page, target) : target;
    const label = typeof target === "string" ? target : String(target);
    const box = await boxOnScreen(page, locator);
    if (!box) throw new Error(`${label} is not drawn`);
    if (!(box.x >= 0 && box.x + box.width <= size.width + 0.5)) throw new Error(`${label} does not fit across: ${JSON.stringify(box)}`);
    if (!(box.y >= 0 && box.y + box.height <= size.height + 0.5)) throw new Error(`${label} does not fit down: ${JSON.stringify(box)}`);
    const hidden = await locator.evaluate((element) => {
      // Every view takes part in the hit test for the moment, so one drawn over another is found.
      const style = document.createElement("style");
      style.textContent = "#phone .view { pointer-events: auto !important; }";
      document.head.appendChild(style);
      try {
        const r = element.getBoundingClientRect();
        const across = Math.min(16, r.width / 4);
        const down = Math.min(3, r.height / 4);
        const [midX, midY] = [r.x + r.width / 2, r.y + r.height / 2];
        const points = [[midX, midY], [midX, r.y + down], [midX, r.bottom - down], [r.x + across, midY], [r.right - across, midY]];
        // An empty, transparent view (a stack's spacer, a container) hides nothing.
        const paints = (part) => {
          if (!part.classList.contains("view") || part.contains(element)) return true;
          const look = getComputedStyle(part);
          return look.backgroundColor !== "rgba(0, 0, 0, 0)" || look.borderTopWidth !== "0px"
            || [...part.children].some((child) => !child.classList.contains("view"));
        };
        const topmost = ([x, y]) => document.elementsFromPoint(x, y).find(paints);
        return points.filter((point) => !element.contains(topmost(point))).map((point) => {
          const over = topmost(point)?.closest("[data-name], [data-type]");
          return `(${Math.round(point[0])}, ${Math.round(point[1])}) shows ${over?.dataset.name || over?.dataset.type || "nothing"}`;
        });
      } finally {
        style.remove();
      }
    });
    if (hidden.length) throw new Error(`${label} is hidden in part: ${hidden.join("; ")}`);
  }
}

// A fixture of the stand-in server, such as "investor" (the demo investor's credentials).
export function readFixture(name) {
  return JSON.parse(fs.readFileSync(path.join(sourceDir, "server", "fixtures", `${name}.json`), "utf8"));
}

// A device that has seen the introduction: it opens signed out, on the landing screen.
export const pastIntroduction = { OnBoarding: "OnBoardingCompleted" };

// The app's data folder `folder/name`, with these saved settings (none: a clean install).
export function appDataDir(folder, name = "app", settings = undefined) {
  const dataDir = path.join(folder, name);
  fs.mkdirSync(dataDir, { mode: 0o700 });
  if (settings) fs.writeFileSync(path.join(dataDir, "UserDefaults.json"), JSON.stringify(settings), { mode: 0o600 });
  return dataDir;
}

// A fresh folder with the stand-in server running from `folder/server` and the app's settings
// pointed at it; `stop()` ends the server and every app started with `startApp`, and removes it.
export async function startStack(prefix) {
  const folder = temporaryFolder(prefix);
  const serverData = path.join(folder, "server");
  fs.mkdirSync(serverData);
  const apps = [];
  const stack = { folder, serverData, server: undefined, config: undefined, apps };
  // Set before the server starts, so that a server that fails to start still leaves a stack to stop.
  stack.stop = async () => {
    for (const app of apps) await stopProcess(app.child);
    await stopProcess(stack.server && stack.server.child);
    fs.rmSync(folder, { recursive: true, force: true });
  };
  try {
    stack.server = await startServer(serverData);
  } catch (error) {
    await stack.stop();
    throw error;
  }
  stack.config = writeAppConfig(folder, stack.server.port, serverData);
  // The app on `folder/name` with these saved settings, on a phone of `screen` size.
  stack.startApp = async ({ name = "app", settings, screen } = {}) => {
    const dataDir = appDataDir(folder, name, settings);
    const app = await startApp({ config: stack.config, dataDir, screen });
    apps.push(app);
    return { ...app, dataDir };
  };
  return stack;
}

// A walk's stack and browser: before the file's tests, the stand-in server from a fresh folder
// (`prefix`), the app when `app` gives its options (as `stack.startApp` takes them), and Chromium;
// after them, all stopped again. `walk.stack`, `walk.app` and `walk.browser` are set once the
// tests run.
export function startWalk(prefix, { app } = {}) {
  const walk = { stack: undefined, app: undefined, browser: undefined };
  before(async () => {
    walk.stack = await startStack(prefix);
    if (app) walk.app = await walk.stack.startApp(app);
    walk.browser = await openBrowser();
  });
  after(async () => {
    if (walk.browser) await walk.browser.close();
    if (walk.stack) await walk.stack.stop();
  });
  return walk;
}

// POSTs JSON to the stand-in server's control endpoint, trusting its own certificate.
export function controlServer(server, pathName, body) {
  const data = JSON.stringify(body);
  return new Promise((resolve, reject) => {
    const request = https.request({
      host: "localhost",
      port: server.port,
      path: pathName,
      method: "POST",
      ca: fs.readFileSync(path.join(server.dataDir, "server-certificate.pem")),
      headers: { "Content-Type": "application/json", "Content-Length": Buffer.byteLength(data) },
    }, (response) => {
      response.resume();
      response.on("end", () => (response.statusCode === 200 ? resolve() : reject(new Error(`control: ${response.statusCode}`))));
    });
    request.on("error", reject);
    request.end(data);
  });
}

// The first element on the phone showing exactly this text.
export function shown(page, text) {
  return page.locator("#phone").getByText(text, { exact: true }).first();
}

// From the landing screen at `url` to the login screen's fields.
export async function openLogin(page, url) {
  await page.goto(url);
  await waitForDrawn(page, 1);
  await waitForView(page, "loginButton");
  await view(page, "loginButton").click();
  await waitForView(page, "userNameTextField");
}

// On the login screen: the password and then the OTP, which leads to the PIN offer.
export async function enterPasswordAndOtp(page, { userId, password, otp }) {
  await typeInto(page, "userNameTextField", userId);
  await typeInto(page, "passwordTextField", password);
  await view(page, "loginButton").click();
  await waitForView(page, "optTextField");
  await typeInto(page, "optTextField", otp);
  await view(page, "submitButton").click();
  await waitForView(page, "skipButton");
}

// The demo investor of the stand-in server's fixtures.
export const demoInvestor = readFixture("investor");

// Signs in as `investor` (the demo investor by default) with password and OTP from the landing
// screen, skipping the PIN. The profile fetch then opens the tabs.
export async function signIn(page, url, investor = demoInvestor) {
  await openLogin(page, url);
  await enterPasswordAndOtp(page, investor);
  await view(page, "skipButton").click();
}

// A person's swipe from right to left across the middle of the phone.
export async function swipeForward(page) {
  const screen = await page.locator("#screen").boundingBox();
  const y = screen.y + screen.height / 2;
  await page.mouse.move(screen.x + screen.width * 0.8, y);
  await page.mouse.down();
  await page.mouse.move(screen.x + screen.width * 0.5, y, { steps: 4 });
  await page.mouse.move(screen.x + screen.width * 0.2, y, { steps: 4 });
  await page.mouse.up();
}

// The texts on the phone that a person sees cut: a single line ending in "…", or text that runs
// past a box that clips it (a card, the screen). A row that a list has scrolled half away is no
// fault, so a list's clipping counts only across; a text wholly out of sight is not looked at.
export async function cutTexts(page) {
  return page.evaluate(() => {
    const lists = new Set(["TableView", "CollectionView", "ScrollView"]);
    const cut = [];
    for (const span of document.querySelectorAll("#phone .text > span")) {
      const words = span.textContent.trim();
      if (!words || !span.checkVisibility({ checkOpacity: true, checkVisibilityCSS: true })) continue;
      const range = document.createRange();
      range.selectNodeContents(span);
      const text = range.getBoundingClientRect();
      if (text.width === 0) continue;
      const name = span.closest("[data-name]")?.dataset.name || "?";
      let problem = span.parentElement.classList.contains("single") && span.scrollWidth > span.clientWidth + 1 ? "ends in …" : "";
      let hidden = false;
      let scrolled = false; // inside a list: what clips it downwards is its scrolling
      for (let box = span.parentElement; box && !problem && !hidden; box = box.parentElement) {
        const list = lists.has(box.dataset.type);
        if (getComputedStyle(box).overflow === "visible" && box.id !== "screen") continue;
        const edge = box.getBoundingClientRect();
        if (text.right <= edge.left || text.left >= edge.right || text.bottom <= edge.top || text.top >= edge.bottom) hidden = true;
        else if (text.left < edge.left - 1 || text.right > edge.right + 1) problem = `cut across by ${box.dataset.name || box.id || box.dataset.type}`;
        else if (!list && !scrolled && (text.top < edge.top - 1 || text.bottom > edge.bottom + 1)) problem = `cut down by ${box.dataset.name || box.id || box.dataset.type}`;
        scrolled = scrolled || list;
        if (box.id === "screen") break;
      }
      if (problem && !hidden) cut.push(`${name} "${words}" ${problem}`);
    }
    return cut;
  });
}

// The screen-fit check: the named views lie wholly on a phone of `size`, and no text shown is cut.
export async function screenFits(page, size, ...names) {
  await onScreen(page, size, ...names);
  const cut = await cutTexts(page);
  if (cut.length) throw new Error(`texts cut on a ${size.width} × ${size.height} phone: ${cut.join("; ")}`);
}

// The floating transact button, while a person can see it.
export function floatingButton(page) {
  return page.locator('#phone [data-identifier="floatingActionButton"]').first();
}

export async function floatingButtonShown(page) {
  const button = floatingButton(page);
  if (!(await button.count())) return false;
  return button.evaluate((element) => element.checkVisibility({ checkOpacity: true, checkVisibilityCSS: true }));
}

// Asserts that the floating button, where shown, leaves the control in `locator` clear.
export async function clearOfFloatingButton(page, locator, what) {
  if (!(await floatingButtonShown(page))) return;
  const button = await boxOnScreen(page, floatingButton(page));
  const control = await boxOnScreen(page, locator);
  if (!control) throw new Error(`${what} is not drawn`);
  const apart = control.x + control.width <= button.x || button.x + button.width <= control.x
    || control.y + control.height <= button.y || button.y + button.height <= control.y;
  if (!apart) throw new Error(`the floating button covers ${what}: ${JSON.stringify({ button, control })}`);
}

// Wheels the list with this outlet name down until it moves no further: its end is in view.
export async function scrollToEnd(page, name) {
  for (let turn = 0; turn < 40; turn += 1) {
    const box = await view(page, name).boundingBox();
    const drawn = await page.evaluate(() => Number(document.body.dataset.revision || -1));
    await page.mouse.move(box.x + box.width / 2, box.y + Math.min(box.height / 2, 40));
    await page.mouse.wheel(0, 400);
    const moved = await waitForDrawn(page, drawn + 1, 2000).then(() => true, () => false);
    if (!moved) return;
  }
}

// The requests the stand-in server has logged (secrets masked), oldest first.
export function serverLog(server) {
  return new Promise((resolve, reject) => {
    https.get({
      host: "localhost", port: server.port, path: "/__control/requests",
      ca: fs.readFileSync(path.join(server.dataDir, "server-certificate.pem")),
    }, (response) => {
      let text = "";
      response.on("data", (chunk) => { text += chunk; });
      response.on("end", () => {
        try {
          resolve(JSON.parse(text).requests);
        } catch (error) {
          reject(error);
        }
      });
    }).on("error", reject);
  });
}
