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

// Spawns a program and waits for a line of its output that matches `ready`; `detached` puts it at
// the head of a process group of its own, as a terminal puts the command it runs.
export function startProcess(program, args, ready, { timeoutMs = 20000, env = {}, cwd = undefined, detached = false } = {}) {
  return new Promise((resolve, reject) => {
    const child = spawn(program, args, { env: { ...process.env, ...env }, cwd, detached, stdio: ["ignore", "pipe", "pipe"] });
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
  bundle.LiveChatURL = `https://localhost:${serverPort}/chat/popout?property=plenwick-investors`;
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

// `args` choose another screen of the fixture app (see FixtureApp.cpp).
export async function startFixtureApp(args = []) {
  const program = path.join(buildDir, "tests", "e2e", "presenter", "presenter-fixture-app");
  const { child, match } = await startProcess(program, ["--port", "0", ...args], /open (http:\/\/127\.0\.0\.1:\d+\/)/);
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
  // With `fit` false the picture is taken without the fit check, whose look at each list's end
  // scrolls it as a person would (and so asks a paged list for its next page).
  return async (name, { fit = true } = {}) => {
    step += 1;
    const file = path.join(screenshotDir, `${test}-${String(step).padStart(2, "0")}-${name}.png`);
    await page.locator("#phone").screenshot({ path: file });
    // A picture the page could not draw shows as a faint box: no walk may leave one on screen.
    const faint = await page.locator("#phone .image.missing").evaluateAll((parts) => parts.map((part) => part.title || "?"));
    if (faint.length) throw new Error(`${test} ${name}: pictures drawn as faint boxes: ${faint.join(", ")}`);
    // Every screen a walk shows must fit the phone it is on.
    if (fit) await checkFit(page, path.basename(file, ".png"));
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

// A person's double click on `locator`: two clicks `gap` ms apart at its middle, the browser
// counting the second as a double click's.
export async function doubleClick(page, locator, gap = 55) {
  const box = await locator.boundingBox();
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  // A mouse's double click: the second press counts 2. (mouse.click with clickCount 2 presses
  // twice more, the first of them counting 1: three clicks, not two.)
  await page.mouse.down({ clickCount: 1 });
  await page.mouse.up({ clickCount: 1 });
  await page.waitForTimeout(gap);
  await page.mouse.down({ clickCount: 2 });
  await page.mouse.up({ clickCount: 2 });
}

// A person's click (`clicks` 2: a double click) in the text of a field's input, at the boundary
// before its character `from`, or amid the characters `from` to `to` (a word).
export async function clickInText(page, input, from, to = from, clicks = 1) {
  const point = await input.evaluate((node, [start, end]) => {
    const style = getComputedStyle(node);
    const context = document.createElement("canvas").getContext("2d");
    context.font = `${style.fontSize} ${style.fontFamily}`;
    const box = node.getBoundingClientRect();
    const scale = node.offsetWidth ? box.width / node.offsetWidth : 1;
    const at = (index) => context.measureText(node.value.slice(0, index)).width;
    const x = parseFloat(style.paddingLeft) + (at(start) + at(end)) / 2 - node.scrollLeft;
    return { x: box.left + x * scale, y: box.top + box.height / 2 };
  }, [from, to]);
  await page.mouse.move(point.x, point.y);
  for (let click = 1; click <= clicks; click += 1) {
    if (click > 1) await page.waitForTimeout(55);
    await page.mouse.down({ clickCount: click });
    await page.mouse.up({ clickCount: click });
  }
}

// The table row on the phone that shows `text`.
export function tableRow(page, text) {
  return page.locator('#phone [data-type="TableViewCell"]').filter({ hasText: text }).first();
}

// From the home screen: My Folios → `folio` → the Transact of its holding `schemeName` → the
// chooser's row `action` (a flow opened from a holding).
export async function transactFromHolding(page, folio, schemeName, action) {
  await view(page, "myFoliosTile").click();
  await tableRow(page, folio).click();
  await tableRow(page, schemeName).waitFor();
  await tableRow(page, schemeName).locator('[data-name="transactButton"]').click();
  await waitForView(page, "dismissButton");
  await tableRow(page, action).click();
}

// A photo as a phone's camera hands one over: a PNG of some megabytes (noise does not compress),
// more than the presenter takes in one request, so that the page must send it drawn smaller.
export async function largePhoto(page) {
  const base64 = await page.evaluate(async () => {
    const canvas = document.createElement("canvas");
    [canvas.width, canvas.height] = [1000, 800];
    const context = canvas.getContext("2d");
    const pixels = context.createImageData(canvas.width, canvas.height);
    for (let i = 0; i < pixels.data.length; i += 1) pixels.data[i] = i % 4 === 3 ? 255 : Math.random() * 256;
    context.putImageData(pixels, 0, 0);
    const blob = await new Promise((resolve) => canvas.toBlob(resolve, "image/png"));
    return new Promise((resolve) => {
      const reader = new FileReader();
      reader.onload = () => resolve(String(reader.result).split(",")[1]);
      reader.readAsDataURL(blob);
    });
  });
  return { name: "photo.png", mimeType: "image/png", buffer: Buffer.from(base64, "base64") };
}

// Clicks into the field with this outlet name and types `text` on the keyboard, as a person does:
// a field not yet edited begins its editing with the caret after what it holds (unless it empties
// as it takes the focus); in the field being edited, the keys go where the click put the caret.
export async function typeInto(page, name, text) {
  const input = view(page, name).locator("input");
  const before = (await input.inputValue()).length;
  await input.click();
  await page.waitForFunction((field) => document.activeElement?.closest(`[data-name="${field}"]`), name);
  await page.keyboard.type(text, { delay: 30 });
  await page.waitForFunction(([field, typed, held]) => {
    const length = document.querySelector(`[data-name="${field}"] input`)?.value.length;
    return length === typed || length === held + typed;
  }, [name, text.length, before]);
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
        // An empty, transparent view (a stack's spacer, a container) hides nothing; nor does a
        // toast, which passes in a moment (as in checkFit).
        const paints = (part) => {
          if (part.closest('[data-name="toast"], [data-identifier="toast"]')) return false;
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

// A folio's payout banks as the flows list them, the default first: the account number masked
// but for its last four digits ("bankAcNo").
export function payoutBanks(folioNumber) {
  return (readFixture("folioBanks").folios[folioNumber] || [])
    .map((bank) => ({ ...bank, bankAcNo: bank.accountNumber.replace(/.(?=.{4})/g, "X") }));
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
      // A connection of its own: the server may close an idle kept-alive one as a request goes out.
      agent: false,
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

// Waits for the toast that says `message` and asserts how it is drawn: on one line when its
// words fit the screen less its margins, else wrapped inside them; 16 points clear of the bar at
// the page's foot (the tab bar, a wizard's Save row, a sheet's Done: any view standing on the
// screen's foot or the keyboard's top, or up to 24 above it, no taller than half the screen,
// outside the lists, holding a control or a text in the toast's span), of the floating button
// where it shows, and of the screen's foot; over none of the buttons and links of the page's foot
// block (those outside its scrolled content stacked up from the bar, or from the screen's foot less
// the home strip, with no room for the toast between), unless the stack leaves it no room in the
// screen's lower two thirds (home's tiles: the page's content); its top never in the upper third.
export async function toastFits(page, message) {
  const toast = page.locator('#phone [data-identifier="toast"]').filter({ hasText: message }).first();
  await toast.waitFor();
  const drawn = await toast.evaluate((element, words) => {
    const screen = document.getElementById("screen").getBoundingClientRect();
    const box = element.getBoundingClientRect();
    const span = [...element.querySelectorAll(".text > span")].find((part) => part.textContent.includes(words));
    const range = document.createRange();
    range.selectNodeContents(span);
    const lines = new Set([...range.getClientRects()].map((rect) => Math.round(rect.top))).size;
    const measure = document.createElement("canvas").getContext("2d");
    measure.font = `${getComputedStyle(span).fontSize} ${getComputedStyle(span).fontFamily}`;
    const seen = (part) => part.checkVisibility({ checkOpacity: true, checkVisibilityCSS: true });
    const keys = [...document.querySelectorAll("#keyboard > *")].filter(seen).map((part) => part.getBoundingClientRect().top);
    const feet = [screen.bottom, ...keys];
    const lists = '[data-type="TableView"], [data-type="CollectionView"], [data-type="ScrollView"]';
    const passing = '[data-identifier="toast"], [data-identifier="floatingActionButton"]';
    let bar = null;
    for (const part of document.querySelectorAll("#screen .view")) {
      if (part.closest(passing) || part.closest(lists) || !seen(part)) continue;
      const rect = part.getBoundingClientRect();
      if (rect.height > screen.height / 2 || rect.right <= box.left || rect.left >= box.right) continue;
      if (!feet.some((foot) => rect.bottom >= foot - 24 && rect.bottom <= foot + 1)) continue;
      const holds = [part, ...part.querySelectorAll(".view")].some((inner) => seen(inner)
        && (inner.classList.contains("control") || inner.querySelector(":scope > .text")));
      if (holds && (!bar || rect.top < bar.top)) bar = { top: rect.top, name: part.dataset.name || part.dataset.type };
    }
    const scrolled = '[data-type="TableView"], [data-type="CollectionView"], [data-type="ScrollView"], [data-type="TextView"]';
    const sight = Math.min(...feet);
    let actions = [...document.querySelectorAll('#screen [data-type="Button"]')]
      .filter((part) => !part.closest(passing) && !part.parentElement.closest(scrolled) && seen(part))
      .map((part) => ({ rect: part.getBoundingClientRect(), name: part.dataset.name || part.textContent }))
      .filter(({ rect }) => rect.height > 0 && rect.bottom <= sight + 1);
    let block = [];
    let top = Math.min(sight - (sight === screen.bottom ? 34 : 0), bar ? bar.top : Infinity);
    for (let grew = true; grew;) {
      grew = false;
      const next = actions.find(({ rect }) => rect.bottom > top - box.height - 32 && rect.top < top);
      if (next) {
        block.push(next);
        actions = actions.filter((action) => action !== next);
        top = Math.min(top, next.rect.top);
        grew = true;
      }
    }
    if (top - 16 - box.height - screen.top < screen.height / 3) block = [];
    const covered = block.filter(({ rect }) => rect.left < box.right && rect.right > box.left && rect.top < box.bottom && rect.bottom > box.top)
      .map(({ name }) => name);
    return {
      lines, words: measure.measureText(words).width, left: box.left - screen.left, right: box.right - screen.left,
      bottom: box.bottom - screen.top, width: screen.width, height: screen.height,
      barTop: bar ? bar.top - screen.top : null, bar: bar ? bar.name : null,
      top: box.top - screen.top, covered,
    };
  }, message);
  const fault = (what) => new Error(`the toast "${message}" ${what}: ${JSON.stringify(drawn)}`);
  if (drawn.left < 15.5 || drawn.right > drawn.width - 15.5) throw fault("runs into the screen's margins");
  if (drawn.words + 20 < drawn.width - 32 && drawn.lines !== 1) throw fault(`breaks over ${drawn.lines} lines`);
  if (drawn.barTop !== null && drawn.bottom > drawn.barTop - 16 + 0.5) throw fault(`stands less than 16 above ${drawn.bar}`);
  if (drawn.bottom > drawn.height - 34 - 8) throw fault("stands on the screen's foot");
  if (drawn.covered.length) throw fault(`covers ${drawn.covered.join(", ")} at the page's foot`);
  if (drawn.top < drawn.height / 3 - 0.5) throw fault("stands in the screen's upper third");
  await clearOfFloatingButton(page, toast, `the toast "${message}"`);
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

// Waits until a person can see the floating button (it fades in after a transition).
export async function waitForFloatingButton(page) {
  await page.waitForFunction(() => document.querySelector('#phone [data-identifier="floatingActionButton"]')
    ?.checkVisibility({ checkOpacity: true, checkVisibilityCSS: true }));
}

// Back on the home tab at its root: its tiles, the tab bar and the floating button are shown.
export async function homeTabShown(page) {
  await waitForView(page, "myFoliosTile");
  await waitForView(page, "tabBarItem0");
  await waitForFloatingButton(page);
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
      host: "localhost", port: server.port, path: "/__control/requests", agent: false,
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

// ---- The screen-fit check ------------------------------------------------------------------
// Run on every screen a walk photographs (see screenshotter), at whatever size the phone is:
// - no control runs past the screen's sides or, outside a list, past its foot;
// - no control lies under another view drawn above it: a view over a list's rows is allowed
//   only where it is a bar at the list's top or foot (or the floating button), since the rows
//   scroll out from under it; the keyboard covers the screen's foot, but the field being typed
//   shows above it; a control behind a sheet that dims the whole screen is not looked at;
// - the field being typed, or set on a picker in the keyboard's place, shows whole above it
//   (with the lists where the person left them);
// - no text is drawn over other text (a message through an amount's words, a caption through a value),
//   nor closer to it than a line's leading (a caption on the line of the field above, a warning on
//   the next caption), nor beside it closer than a space;
// - no label is drawn ending in "…" and no button title runs wider than its button;
// - the keyboard's place (a picker and its bar) is one sheet a person cannot see through;
// - each list that scrolls down is stepped through its height a page at a time and every rule
//   judged at each stop (a table draws only the rows in sight), but for controls under a bar,
//   which rows pass while they scroll; scrolled to its end, it shows its last controls whole,
//   clear of every bar (a control a box inside it clips wholly away is not drawn: no last control);
// - nothing drawn (a control, a picture, a card, a line of text) runs past the screen's sides,
//   the rows of a list that scrolls down judged wherever they lie, in sight or not;
// - with no keyboard or picker in its place, a page's bottom bar stands on the screen's foot,
//   not over a blank band where the keyboard was;
// - no bar's title or button lies in the status bar's band, the screen's top 44 points;
// - a disabled button's title can still be read on what is drawn behind it.
// A list is scrolled back to where it was once stepped through.

// Runs in the page: the faults of the screen as drawn, and the lists that can scroll. `stepped`:
// a list has been scrolled from where the person left it, so the field being typed may be out of
// sight.
function fitFaultsInPage({ stepped = false } = {}) {
  const screen = document.getElementById("screen");
  const keyboard = document.getElementById("keyboard");
  const edge = screen.getBoundingClientRect();
  const lists = new Set(["ScrollView", "TableView", "CollectionView"]);
  // One-line labels whose words may end in "…" where they run long (by outlet name).
  const cutOnPurpose = [];
  const faults = [];
  const style = document.createElement("style");
  style.textContent = "#phone .view { pointer-events: auto !important; }";
  document.head.appendChild(style);
  try {
    const opaque = (color) => color !== "rgba(0, 0, 0, 0)" && color !== "transparent" && !/rgba\(.*, 0\)$/.test(color);
    const paintsOwnBackground = (part) => opaque(getComputedStyle(part).backgroundColor) || getComputedStyle(part).backgroundImage !== "none";
    // A view that draws something: a background, a border, or content of its own (text, an image).
    const paints = (part) => !part.classList.contains("view") || paintsOwnBackground(part) || getComputedStyle(part).borderTopWidth !== "0px"
      || [...part.children].some((child) => !child.classList.contains("view"));
    const rectOf = (element) => {
      const r = element.getBoundingClientRect();
      return { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
    };
    const intersect = (a, b) => ({ left: Math.max(a.left, b.left), top: Math.max(a.top, b.top), right: Math.min(a.right, b.right), bottom: Math.min(a.bottom, b.bottom) });
    const empty = (r) => r.right - r.left < 1 || r.bottom - r.top < 1;
    // What of the element its own clipping views (a list, a card) leave in sight; not the screen's edge.
    const clipped = (element) => {
      let rect = rectOf(element);
      for (let box = element.parentElement; box && box !== screen && box !== keyboard; box = box.parentElement) {
        if (getComputedStyle(box).overflow !== "visible") rect = intersect(rect, rectOf(box));
      }
      return rect;
    };
    const listOf = (element) => {
      for (let box = element.parentElement; box && box !== screen; box = box.parentElement) {
        if (lists.has(box.dataset.type) && box.view?.scroll) return box;
      }
      return null;
    };
    const nameOf = (element) => {
      const named = element.closest("[data-name]:not([data-name='']), [data-identifier]:not([data-identifier=''])");
      const words = element.textContent.trim().replace(/\s+/g, " ").slice(0, 30);
      const input = element.querySelector("input, textarea");
      const what = named?.dataset.name || named?.dataset.identifier || element.dataset.type;
      const shows = words || input?.value || input?.placeholder || "";
      return shows ? `${what} "${shows}"` : what;
    };
    const coversScreen = (r) => r.left <= edge.left + 1 && r.top <= edge.top + 1 && r.right >= edge.right - 1 && r.bottom >= edge.bottom - 1;
    // The view drawn over the element at a point: null where the element (or what it holds) is on top.
    // A toast passes in a moment: it hides nothing for long.
    const passing = (part) => part.closest('[data-name="toast"], [data-identifier="toast"]');
    const above = (element, [x, y], { underKeyboard = false } = {}) => {
      const stack = document.elementsFromPoint(x, y).filter((part) => (!underKeyboard || !keyboard.contains(part)) && !passing(part));
      const index = stack.findIndex((part) => part === element || element.contains(part));
      const over = (index < 0 ? stack : stack.slice(0, index)).filter((part) => paints(part) && !part.contains(element));
      return over.length ? over[0] : null;
    };
    // Behind a sheet that dims or fills the whole screen: out of a person's reach, not looked at.
    const behindSheet = (element, point) => document.elementsFromPoint(...point).some((part) => {
      if (part === element || element.contains(part) || part.contains(element)) return false;
      for (let box = part; box && box !== screen && box !== keyboard; box = box.parentElement) {
        if (box.contains(element)) break;
        if (box.classList.contains("view") && paintsOwnBackground(box) && coversScreen(rectOf(box))) return true;
      }
      return false;
    });
    const samplePoints = (r) => {
      const across = Math.min(16, (r.right - r.left) / 4);
      const down = Math.min(3, (r.bottom - r.top) / 4);
      const [midX, midY] = [(r.left + r.right) / 2, (r.top + r.bottom) / 2];
      return [[midX, midY], [midX, r.top + down], [midX, r.bottom - down], [r.left + across, midY], [r.right - across, midY]];
    };
    // A bar over a list: it reaches over the list's top or foot, so the rows scroll out from under it.
    const barOverList = (over, list) => {
      const box = rectOf(over);
      const shown = clipped(list);
      if (keyboard.contains(over) || over.closest('[data-identifier="floatingActionButton"]')) return true;
      if (list.contains(over)) return false;
      return box.top <= shown.top + 2 || box.bottom >= shown.bottom - 2;
    };

    const controls = [...document.querySelectorAll("#phone .view.control, #phone .view.swallows")]
      .filter((element) => element.checkVisibility({ checkOpacity: true, checkVisibilityCSS: true }));
    for (const control of controls) {
      const shown = clipped(control);
      if (empty(shown)) continue;
      const onScreen = intersect(shown, edge);
      if (!empty(onScreen) && behindSheet(control, [(onScreen.left + onScreen.right) / 2, (onScreen.top + onScreen.bottom) / 2])) continue;
      const list = listOf(control);
      if (shown.left < edge.left - 0.5 || shown.right > edge.right + 0.5) {
        faults.push(`${nameOf(control)} runs past the screen's side (${Math.round(shown.left - edge.left)}…${Math.round(shown.right - edge.left)} of ${Math.round(edge.width)})`);
        continue;
      }
      if (!list && shown.bottom > edge.bottom + 0.5 && !keyboard.contains(control)) {
        faults.push(`${nameOf(control)} runs past the screen's foot (${Math.round(shown.bottom - edge.top)} of ${Math.round(edge.height)})`);
        continue;
      }
      // At a stop, rows pass under the bars as they scroll: only the list's end is judged for that.
      if (empty(onScreen) || stepped) continue;
      const own = rectOf(control);
      for (const point of samplePoints(onScreen)) {
        // The keyboard's sheet covers the screen's foot as a keyboard does; only the field being
        // typed must stay above it (below).
        const over = above(control, point, { underKeyboard: true });
        if (!over) continue;
        const box = rectOf(over);
        // A label or picture drawn inside the control's own box is its decoration.
        if (box.left >= own.left - 1 && box.right <= own.right + 1 && box.top >= own.top - 1 && box.bottom <= own.bottom + 1) continue;
        if (list && barOverList(over, list)) continue;
        faults.push(`${nameOf(control)} lies under ${nameOf(over.closest(".view") || over)} at (${Math.round(point[0] - edge.left)}, ${Math.round(point[1] - edge.top)})`);
        break;
      }
    }

    // The field being typed or set shows whole above the keyboard's place and every bar: the one
    // with the page's focus, else the app's first responder while its picker (a wheel, a date
    // line) holds the focus in the keyboard's place. Under an alert or a sheet the first
    // responder has no keyboard, and is neither.
    const focused = document.activeElement?.closest("#screen .view");
    const keyboardShown = document.querySelector("#keyboard")?.childElementCount > 0;
    const responder = keyboardShown && [...screen.querySelectorAll(".view")].find((element) => element.view?.firstResponder
      && element.checkVisibility({ checkOpacity: true, checkVisibilityCSS: true }) && !empty(rectOf(element)));
    const typing = focused || responder;
    if (typing && !stepped && !typing.closest('[data-type="SearchBar"]')) {
      const doing = focused ? "typed" : "set";
      const shown = intersect(clipped(typing), edge);
      for (const point of empty(shown) ? [] : samplePoints(shown)) {
        const over = above(typing, point);
        if (!over) continue;
        const own = rectOf(typing);
        const box = rectOf(over);
        if (box.left >= own.left - 1 && box.right <= own.right + 1 && box.top >= own.top - 1 && box.bottom <= own.bottom + 1) continue;
        faults.push(`the field being ${doing}, ${nameOf(typing)}, lies under ${nameOf(over.closest(".view") || over)}`);
        break;
      }
      if (empty(shown)) faults.push(`the field being ${doing}, ${nameOf(typing)}, is out of sight`);
    }

    // Text drawn over other text. Each line of text a person sees is boxed (a label's, a field's
    // value or placeholder, a chart's); where the boxes of two cross, neither reads, unless a view
    // that paints its own background lies between them (a sheet or a card over the page) or the
    // lower one is behind a sheet over the whole screen.
    function textOverTextFaults() {
      const seen = (element) => element.checkVisibility({ checkOpacity: true, checkVisibilityCSS: true });
      const transparent = (color) => color === "transparent" || /rgba\(.*, 0\)$/.test(color);
      // What of a box the element's clipping boxes, its own included, leave in sight on the screen.
      const inSight = (element, box) => {
        let rect = intersect(box, edge);
        for (let part = element; part && part !== screen; part = part.parentElement) {
          if (getComputedStyle(part).overflow !== "visible") rect = intersect(rect, rectOf(part));
        }
        return rect;
      };
      // A line's box grown (or shrunk) about its middle to the line height it is set at.
      const grown = (box, height) => {
        const middle = (box.top + box.bottom) / 2;
        return { left: box.left, right: box.right, top: middle - height / 2, bottom: middle + height / 2 };
      };
      const texts = [];
      const range = document.createRange();
      const walker = document.createTreeWalker(screen, NodeFilter.SHOW_TEXT);
      for (let node = walker.nextNode(); node; node = walker.nextNode()) {
        const holder = node.parentElement;
        if (!node.data.trim() || !holder || !seen(holder)) continue;
        const style = getComputedStyle(holder);
        if (transparent(style.color) && (holder instanceof SVGElement ? transparent(style.fill) : true)) continue;
        let boxes;
        if (holder instanceof SVGElement) {
          boxes = [holder.getBoundingClientRect()];
        } else {
          range.selectNodeContents(node);
          boxes = [...range.getClientRects()];
        }
        // A label's lines are set at its line height; SVG text and the like at their glyphs' own.
        const leading = parseFloat(style.lineHeight);
        for (const { left, top, right, bottom } of boxes) {
          const shown = inSight(holder, { left, top, right, bottom });
          const whole = shown.bottom - shown.top >= bottom - top - 1;
          const line = Number.isFinite(leading) && whole ? grown({ left, top, right, bottom }, leading) : shown;
          if (!empty(shown)) texts.push({ holder, words: node.data.trim(), box: shown, line, size: parseFloat(style.fontSize) || 0 });
        }
      }
      // A field draws its value, or else its placeholder, as one line at its text's width.
      const measure = document.createElement("canvas").getContext("2d");
      for (const input of screen.querySelectorAll("input.field, textarea.field")) {
        const words = input.value || input.placeholder;
        if (!words.trim() || !seen(input)) continue;
        const style = getComputedStyle(input);
        if (input.tagName === "TEXTAREA") {
          const shown = inSight(input, rectOf(input));
          if (!empty(shown)) texts.push({ holder: input, words, box: shown, line: shown, size: 0 });
          continue;
        }
        measure.font = style.font;
        const r = rectOf(input);
        const [padLeft, padRight] = [parseFloat(style.paddingLeft) || 0, parseFloat(style.paddingRight) || 0];
        const width = Math.min(measure.measureText(words).width, r.right - r.left - padLeft - padRight);
        const size = parseFloat(style.fontSize) || 14;
        const middle = (r.top + r.bottom) / 2;
        const left = style.textAlign === "center" ? (r.left + r.right - width) / 2
          : style.textAlign === "right" || style.textAlign === "end" ? r.right - padRight - width : r.left + padLeft;
        const shown = inSight(input, { left, right: left + width, top: middle - size * 0.6, bottom: middle + size * 0.6 });
        if (!empty(shown)) texts.push({ holder: input, words, box: shown, line: shown, size });
      }

      const nameOfText = (text) => {
        const named = text.holder.closest("[data-name]:not([data-name='']), [data-identifier]:not([data-identifier=''])");
        return `${named?.dataset.name || named?.dataset.identifier || text.holder.closest(".view")?.dataset.type || "text"} "${text.words.slice(0, 30)}"`;
      };
      const faults = [];
      // A row's separator is drawn at its foot: a line of text across it has run out of its row.
      for (const text of texts) {
        const row = text.holder.closest(".view.separated");
        const foot = row && rectOf(row).bottom;
        if (row && text.box.top < foot - 2 && text.box.bottom > foot + 1 && !behindSheet(text.holder, [text.box.left + 1, foot])) {
          faults.push(`the separator of ${row.dataset.name || row.dataset.type} runs through ${nameOfText(text)}`);
        }
      }
      const reported = new Set();
      // Whether something that paints its own background lies over the text at this point (a
      // sheet, a card, a bar): there the text is not seen.
      const coveredAt = (text, point) => {
        const stack = document.elementsFromPoint(...point);
        const own = stack.findIndex((part) => text.holder === part || text.holder.contains(part) || part === text.holder.closest(".view"));
        return (own < 0 ? stack : stack.slice(0, own)).some((part) => part.classList.contains("view") && !part.contains(text.holder)
          && paintsOwnBackground(part)) || behindSheet(text.holder, point);
      };
      const crowdedFault = (a, b, cross) => {
        const x = (cross.left + cross.right) / 2;
        const [upper, lower] = a.box.top <= b.box.top ? [a, b] : [b, a];
        if ([upper, lower].some((text) => coveredAt(text, [x, (text.box.top + text.box.bottom) / 2]))) return;
        const key = `${nameOfText(upper)}|${nameOfText(lower)}`;
        if (reported.has(key)) return;
        reported.add(key);
        faults.push(`${nameOfText(lower)} stands closer to ${nameOfText(upper)} than a line's leading at (${Math.round(x - edge.left)}, ${Math.round(lower.box.top - edge.top)})`);
      };
      // A field's underline is a line a line of text keeps its leading from too: a caption of the
      // field below set on it reads as the field above's.
      const fieldLines = [...screen.querySelectorAll(".view[data-type='TextField'] > .view")].filter((rule) => {
        const r = rectOf(rule);
        return r.bottom - r.top <= 3 && r.right - r.left >= 12 && paintsOwnBackground(rule) && seen(rule);
      });
      for (const text of texts) {
        const field = text.holder.closest(".view[data-type='TextField']");
        for (const rule of fieldLines) {
          if (rule.parentElement === field) continue;
          const drawn = intersect(clipped(rule), edge);
          const r = intersect(text.line, drawn);
          if (r.right - r.left < 2 || r.bottom - r.top <= 0.5) continue;
          const x = (r.left + r.right) / 2;
          if (coveredAt(text, [x, (text.box.top + text.box.bottom) / 2])) continue;
          // A line under a bar or a sheet is not seen there.
          const stack = document.elementsFromPoint(x, (drawn.top + drawn.bottom) / 2);
          const at = stack.indexOf(rule);
          if (at < 0 || stack.slice(0, at).some((part) => part.classList.contains("view") && !part.contains(rule)
            && paintsOwnBackground(part))) continue;
          faults.push(`${nameOfText(text)} stands on the line of ${rule.parentElement.dataset.name || "a field"}, closer than a line's leading`);
          break;
        }
      }
      for (let i = 0; i < texts.length; i += 1) {
        for (let j = i + 1; j < texts.length; j += 1) {
          const [a, b] = [texts[i], texts[j]];
          if (a.holder === b.holder || a.holder.contains(b.holder) || b.holder.contains(a.holder)) continue;
          const cross = intersect(a.box, b.box);
          const across = cross.right - cross.left;
          const down = cross.bottom - cross.top;
          // Two texts on one line stand further apart than the words of one: a space and more.
          const sameLine = down >= 0.5 * Math.min(a.box.bottom - a.box.top, b.box.bottom - b.box.top);
          const apart = -across;
          if (sameLine && apart > -2 && apart < 0.4 * Math.max(a.size, b.size) && a.holder.closest(".text") !== b.holder.closest(".text")) {
            const [left, right] = a.box.left <= b.box.left ? [a, b] : [b, a];
            const y = (cross.top + cross.bottom) / 2;
            if (![left, right].some((text) => coveredAt(text, [(text.box.left + text.box.right) / 2, y]))) {
              const key = `${nameOfText(left)}|${nameOfText(right)}`;
              if (!reported.has(key)) {
                reported.add(key);
                faults.push(`${nameOfText(right)} stands closer to ${nameOfText(left)} than a space at (${Math.round(left.box.right - edge.left)}, ${Math.round(y - edge.top)})`);
              }
            }
            continue;
          }
          if (across < 2) continue;
          // Lines of two texts, one above the other, stand at least as far apart as the lines of
          // one label: their line boxes (the glyphs' grown to the line height) do not overlap.
          const lines = intersect(a.line, b.line);
          const crowded = lines.bottom - lines.top > 1;
          // Lines set close, their glyphs' boxes touching, are crowded rather than drawn over.
          if (down < Math.max(2, 0.25 * Math.min(a.box.bottom - a.box.top, b.box.bottom - b.box.top))) {
            if (crowded) crowdedFault(a, b, cross);
            continue;
          }
          const point = [(cross.left + cross.right) / 2, (cross.top + cross.bottom) / 2];
          const stack = document.elementsFromPoint(...point);
          // Where a text lies in the drawing order: its own element, else (a field's input, a chart's
          // text between its glyphs takes no hit) the view that draws it.
          const at = (text) => {
            const own = stack.findIndex((part) => text.holder === part || text.holder.contains(part));
            return own >= 0 ? own : stack.indexOf(text.holder.closest(".view"));
          };
          const [ia, ib] = [at(a), at(b)];
          const [upper, lower, iu, il] = ia >= 0 && (ib < 0 || ia <= ib) ? [a, b, ia, ib] : [b, a, ib, ia];
          if (behindSheet(lower.holder, point)) continue;
          // A view painting its own background between the two (a bar, a card, the upper label's own
          // background) hides the lower one there.
          const between = iu < 0 || il < 0 ? [] : stack.slice(iu + 1, il);
          if (between.some((part) => part.classList.contains("view") && !part.contains(lower.holder) && paintsOwnBackground(part))) continue;
          const fault = `${nameOfText(upper)} is drawn over ${nameOfText(lower)} at (${Math.round(point[0] - edge.left)}, ${Math.round(point[1] - edge.top)})`;
          const key = `${nameOfText(upper)}|${nameOfText(lower)}`;
          if (reported.has(key)) continue;
          reported.add(key);
          faults.push(fault);
        }
      }
      return faults;
    }
    faults.push(...textOverTextFaults());

    // Nothing a person sees runs past the screen's sides: a control, a picture, a card's border,
    // a line of text. A list that scrolls only down shows each of its rows across as the screen
    // does, so its rows are judged wherever they lie, out of sight below or above included.
    function acrossSideFaults() {
      const seen = (element) => element.checkVisibility({ checkOpacity: true, checkVisibilityCSS: true });
      const downList = (part) => lists.has(part.dataset.type) && part.view?.scroll
        && !(part.view.scroll.contentSize?.[0] > part.view.frame[2] + 1);
      // What of a box its clipping boxes leave, from `start` up; a list that scrolls only down cuts
      // nothing (its rows show across wherever they lie), the screen's foot and top cut the rest.
      const reach = (start, box) => {
        let rect = { ...box };
        let list = null;
        for (let part = start; part && part !== screen && part !== keyboard; part = part.parentElement) {
          if (getComputedStyle(part).overflow === "visible") continue;
          if (downList(part)) list = list || part;
          else rect = intersect(rect, rectOf(part));
        }
        return { rect: list ? rect : { ...rect, top: Math.max(rect.top, edge.top), bottom: Math.min(rect.bottom, edge.bottom) }, list };
      };
      // A button's title and picture are the button's.
      const owner = (element) => element.closest('.view[data-type="Button"]') || element;
      const crossing = new Map();
      const note = (element, start, box) => {
        const { rect, list } = reach(start, box);
        if (empty(rect) || (rect.left >= edge.left - 0.5 && rect.right <= edge.right + 0.5)) return;
        // Out of sight in its list: the list's sight says whether a sheet lies over it all.
        const sight = intersect(list && empty(intersect(rect, edge)) ? clipped(list) : rect, edge);
        if (empty(sight) || behindSheet(element, [(sight.left + sight.right) / 2, (sight.top + sight.bottom) / 2])) return;
        const key = owner(element);
        const known = crossing.get(key);
        crossing.set(key, known ? { ...known, left: Math.min(known.left, rect.left), right: Math.max(known.right, rect.right) } : rect);
      };
      const parts = [...screen.querySelectorAll(".view"), ...keyboard.querySelectorAll(".view")].filter(seen);
      for (const part of parts) {
        const style = getComputedStyle(part);
        // A plain patch of colour past the side looks no different from one that ends there.
        const drawn = style.borderTopWidth !== "0px" || (paintsOwnBackground(part) && (parseFloat(style.borderTopLeftRadius) > 0 || style.boxShadow !== "none"));
        const control = part.matches(".control, .swallows") && !/^(TableViewCell|CollectionViewCell)$/.test(part.dataset.type);
        if (control || drawn) note(part, part.parentElement, rectOf(part));
        // Its own content, a picture or a row's chevron, where it is drawn.
        for (const child of part.children) {
          if (!child.classList.contains("view") && !child.classList.contains("text")) note(part, part, rectOf(child));
        }
      }
      const range = document.createRange();
      const walker = document.createTreeWalker(screen, NodeFilter.SHOW_TEXT);
      for (let node = walker.nextNode(); node; node = walker.nextNode()) {
        const holder = node.parentElement;
        if (!node.data.trim() || !holder || !seen(holder)) continue;
        range.selectNodeContents(node);
        const boxes = holder instanceof SVGElement ? [holder.getBoundingClientRect()] : [...range.getClientRects()];
        for (const { left, top, right, bottom } of boxes) note(holder.closest(".view") || holder, holder, { left, top, right, bottom });
      }
      // The innermost that runs past: a card is not named for the button in it that does.
      const runners = [...crossing.keys()].filter((part) => ![...crossing.keys()].some((other) => other !== part && part.contains(other)));
      return runners.map((part) => {
        const r = crossing.get(part);
        return `${nameOf(part)} runs past the screen's side (${Math.round(r.left - edge.left)}…${Math.round(r.right - edge.left)} of ${Math.round(edge.width)})`;
      });
    }
    faults.push(...acrossSideFaults());

    // A page's bottom bar stands on the screen's foot unless the keyboard's place holds it up: a
    // bar across the screen, low on it, over nothing but the page's blank background is one left
    // standing where a keyboard was.
    function floatingBarFaults() {
      if ([...keyboard.children].some((part) => !empty(rectOf(part)))) return [];
      const height = edge.bottom - edge.top;
      // A bar: the widest view about the button that spans the screen and stays short, drawn
      // apart from the page (a background, a shadow or a border of its own).
      const barOf = (button) => {
        let bar = null;
        for (let part = button.parentElement; part && part !== screen; part = part.parentElement) {
          const r = rectOf(part);
          if (r.bottom - r.top > height / 3) break;
          const style = getComputedStyle(part);
          const drawn = paintsOwnBackground(part) || style.boxShadow !== "none" || style.borderTopWidth !== "0px";
          if (drawn && r.left <= edge.left + 1 && r.right >= edge.right - 1) bar = part;
        }
        return bar;
      };
      const bars = new Map();
      const faults = [];
      for (const button of screen.querySelectorAll('.view[data-type="Button"]')) {
        if (!button.checkVisibility({ checkOpacity: true, checkVisibilityCSS: true }) || listOf(button) || passing(button)) continue;
        const bar = barOf(button);
        const shown = bar && intersect(rectOf(bar), edge);
        if (!bar || empty(shown) || shown.top < edge.top + height / 2 || shown.bottom > edge.bottom - 2) continue;
        if (behindSheet(button, [(shown.left + shown.right) / 2, (shown.top + shown.bottom) / 2])) continue;
        bars.set(bar, [...(bars.get(bar) || []), button]);
      }
      for (const [bar, buttons] of bars) {
        const box = rectOf(bar);
        // Blank: at each point below the bar the top view that draws is a plain background
        // reaching from above the bar (the page's), not a tab bar, a row, text or a picture.
        const blank = (x, y) => {
          const top = document.elementsFromPoint(x, y).find((part) => screen.contains(part) && part !== screen && paints(part) && !passing(part));
          if (!top) return true;
          if (!top.classList.contains("view") || top.matches(".control, .swallows") || bar.contains(top)) return false;
          const plain = [...top.children].every((child) => child.classList.contains("view"));
          return plain && rectOf(top).top < box.top - 0.5;
        };
        // Clear of the phone's rounded corners.
        const xs = [0.15, 0.3, 0.5, 0.7, 0.85].map((share) => edge.left + share * (edge.right - edge.left));
        const ys = [];
        for (let y = box.bottom + 1; y < edge.bottom - 0.5; y += 8) ys.push(y);
        ys.push(edge.bottom - 1);
        if (!xs.every((x) => ys.every((y) => blank(x, y)))) continue;
        faults.push(`the bottom bar of ${buttons.map(nameOf).join(", ")} stands ${Math.round(edge.bottom - box.bottom)} points above the screen's foot over a blank band`);
      }
      return faults;
    }
    faults.push(...floatingBarFaults());

    // The status bar takes the screen's top 44 points (where a navigation bar starts): a bar's
    // title or buttons set higher are drawn under the clock.
    function statusBandFaults() {
      const band = edge.top + 44;
      const items = new Set();
      for (const part of screen.querySelectorAll('.view[data-type="Button"], .view[data-type="Label"]')) {
        const item = part.closest('.view[data-type="Button"]') || part;
        if (items.has(item) || !item.checkVisibility({ checkOpacity: true, checkVisibilityCSS: true }) || listOf(item) || passing(item)) continue;
        if (item.dataset.type === "Label" && !item.textContent.trim()) continue;
        const shown = intersect(clipped(item), edge);
        if (empty(shown) || shown.top >= band - 0.5) continue;
        if (behindSheet(item, [(shown.left + shown.right) / 2, (shown.top + shown.bottom) / 2])) continue;
        items.add(item);
      }
      return [...items].map((item) => `${nameOf(item)} lies in the status bar's band (its top at ${Math.round(intersect(clipped(item), edge).top - edge.top)}; bars start at 44)`);
    }
    faults.push(...statusBandFaults());

    // A disabled button's title still reads on what is drawn behind it: dimmed, not gone. The two
    // colours are those drawn at the title's middle with and without it, each view's opacity
    // applied to all it holds; how far apart they read is their lightness contrast (Lc, as the
    // perceptual method of the accessibility guidelines' next version measures it). The older
    // luminance ratio cannot tell a dark blue title on a dark blue bar (1.6:1) from a white one on
    // pale grey (1.5:1); Lc tells them apart (10 and 26): under 15, text is lost to many eyes.
    function disabledTitleFaults() {
      const parse = (color) => {
        const m = /rgba?\(([^)]+)\)/.exec(color || "");
        if (!m) return null;
        const [r, g, b, a = 1] = m[1].split(/[ ,/]+/).filter(Boolean).map(Number);
        return { r: r * a, g: g * a, b: b * a, a };
      };
      const clear = { r: 0, g: 0, b: 0, a: 0 };
      // Colours premultiplied by their alpha; one drawn from a picture or a gradient is not known.
      const over = (top, below) => ({
        r: top.r + below.r * (1 - top.a), g: top.g + below.g * (1 - top.a), b: top.b + below.b * (1 - top.a),
        a: top.a + below.a * (1 - top.a), unknown: top.unknown || (below.unknown && top.a < 0.99),
      });
      const faded = (color, opacity) => ({ r: color.r * opacity, g: color.g * opacity, b: color.b * opacity, a: color.a * opacity, unknown: color.unknown });
      const screenLuminance = ({ r, g, b }) => {
        const y = 0.2126729 * (r / 255) ** 2.4 + 0.7151522 * (g / 255) ** 2.4 + 0.072175 * (b / 255) ** 2.4;
        return y < 0.022 ? y + (0.022 - y) ** 1.414 : y;
      };
      const lightnessContrast = (text, back) => {
        const [t, b] = [screenLuminance(text), screenLuminance(back)];
        const s = b > t ? 1.14 * (b ** 0.56 - t ** 0.57) : 1.14 * (b ** 0.65 - t ** 0.62);
        return Math.abs(s) < 0.1 ? 0 : 100 * (s - Math.sign(s) * 0.027);
      };
      const css = ({ r, g, b }) => `rgb(${Math.round(r)}, ${Math.round(g)}, ${Math.round(b)})`;
      const faults = [];
      for (const button of screen.querySelectorAll('.view.swallows[data-type="Button"]')) {
        const title = button.querySelector(".text.title > span");
        if (!title?.textContent.trim() || !title.checkVisibility({ checkOpacity: true, checkVisibilityCSS: true })) continue;
        const range = document.createRange();
        range.selectNodeContents(title);
        const { left, top, right, bottom } = range.getBoundingClientRect();
        const box = intersect(intersect({ left, top, right, bottom }, clipped(button)), edge);
        if (empty(box)) continue;
        const point = [(box.left + box.right) / 2, (box.top + box.bottom) / 2];
        if (behindSheet(button, point)) continue;
        const hits = document.elementsFromPoint(...point).filter((part) => screen.contains(part));
        // What an element draws there over nothing: its background, then what it holds in order,
        // its opacity applied to the whole.
        const drawnBy = (element, withTitle) => {
          if (element === title && !withTitle) return clear;
          const style = getComputedStyle(element);
          let color = parse(style.backgroundColor) || clear;
          if (element !== title && (style.backgroundImage !== "none" || element.matches("img, .image:not(.missing), svg, canvas"))) {
            color = { ...clear, a: 1, unknown: true };
          }
          for (const child of element.children) {
            if (hits.some((part) => child.contains(part))) color = over(drawnBy(child, withTitle), color);
          }
          if (element === title) color = over(parse(style.color) || clear, color);
          return faded(color, Number(style.opacity));
        };
        const white = { r: 255, g: 255, b: 255, a: 1 };
        const [ink, backdrop] = [true, false].map((withTitle) => over(drawnBy(screen, withTitle), white));
        if (ink.unknown || backdrop.unknown) continue;
        const contrast = Math.abs(lightnessContrast(ink, backdrop));
        if (contrast < 15) {
          faults.push(`disabled ${nameOf(button)} cannot be read: its title ${css(ink)} on ${css(backdrop)} (lightness contrast ${Math.round(contrast)}, under 15)`);
        }
      }
      return faults;
    }
    faults.push(...disabledTitleFaults());

    // A one-line label whose words run past its box is drawn ending in "…": its words were not
    // meant to be cut unless its name is among those that may be (long names in a row).
    // So is a label of a few lines whose words need more: its last line ends in "…".
    for (const span of screen.querySelectorAll(".text > span")) {
      const words = span.textContent.trim();
      if (!words || !span.checkVisibility({ checkOpacity: true, checkVisibilityCSS: true })) continue;
      // A button's title is never cut (below).
      if (span.parentElement.classList.contains("title")) continue;
      const single = span.parentElement.classList.contains("single");
      if (single ? span.scrollWidth <= span.clientWidth + 1 : !span.style.webkitLineClamp || span.scrollHeight <= span.clientHeight + 1) continue;
      const shown = intersect(clipped(span), edge);
      if (empty(shown) || behindSheet(span, [(shown.left + shown.right) / 2, (shown.top + shown.bottom) / 2])) continue;
      const name = span.closest("[data-name]:not([data-name='']), [data-identifier]:not([data-identifier=''])");
      const what = name?.dataset.name || name?.dataset.identifier || "label";
      if (cutOnPurpose.some((pattern) => pattern.test(what))) continue;
      faults.push(`${what} "${words.slice(0, 40)}" is cut short with "…"`);
    }
    // A button's title is drawn whole, so one wider than its button spills out of its column.
    for (const span of screen.querySelectorAll(".text.title > span")) {
      const words = span.textContent.trim();
      const button = span.closest(".view[data-type='Button']");
      if (!words || !button || !span.checkVisibility({ checkOpacity: true, checkVisibilityCSS: true })) continue;
      const range = document.createRange();
      range.selectNodeContents(span);
      const text = range.getBoundingClientRect();
      const own = rectOf(button);
      if (text.width < 1 || (text.left >= own.left - 1 && text.right <= own.right + 1)) continue;
      const shown = intersect(clipped(button), edge);
      if (empty(shown) || behindSheet(button, [(shown.left + shown.right) / 2, (shown.top + shown.bottom) / 2])) continue;
      faults.push(`${nameOf(button)} has a title wider than the button (${Math.round(text.width)} in ${Math.round(own.right - own.left)})`);
    }

    // The keyboard's place: each part a sheet of its own background, at the foot of the screen.
    for (const part of keyboard.children) {
      const box = rectOf(part);
      if (empty(box)) continue;
      const sheet = paintsOwnBackground(part) || [...part.children].some((child) => !child.classList.contains("view") && paintsOwnBackground(child));
      if (!sheet) faults.push(`the keyboard's ${nameOf(part)} has no background: the screen shows through it`);
      if (box.left > edge.left + 0.5 || box.right < edge.right - 0.5) faults.push(`the keyboard's ${nameOf(part)} does not span the screen`);
    }
    const parts = [...keyboard.children].map(rectOf).filter((box) => !empty(box)).sort((a, b) => a.top - b.top);
    if (parts.length && Math.abs(parts[parts.length - 1].bottom - edge.bottom) > 1) faults.push("the keyboard's place does not reach the screen's foot");
    for (let index = 1; index < parts.length; index += 1) {
      if (Math.abs(parts[index].top - parts[index - 1].bottom) > 1) faults.push(`the keyboard's parts leave a gap of ${Math.round(parts[index].top - parts[index - 1].bottom)} points`);
    }

    // The lists a person can scroll down, in sight and in reach.
    const scrollable = [...document.querySelectorAll("#screen .view")].filter((list) => {
      if (!lists.has(list.dataset.type) || !list.view?.scroll || list.view.scroll.scrollEnabled === false) return false;
      if (!list.checkVisibility({ checkOpacity: true, checkVisibilityCSS: true })) return false;
      const shown = intersect(clipped(list), edge);
      if (empty(shown)) return false;
      return !behindSheet(list, [(shown.left + shown.right) / 2, (shown.top + shown.bottom) / 2]);
    }).map((list) => {
      const { contentOffset, contentSize, contentInset } = list.view.scroll;
      const [top, , bottom] = contentInset || [0, 0, 0, 0];
      // A list that scrolls across only keeps its place down.
      const scrolls = contentSize[1] + top + bottom > list.view.frame[3] + 1;
      const end = scrolls ? Math.max(-top, contentSize[1] + bottom - list.view.frame[3]) : contentOffset[1];
      // The band of the list that no bar (a navigation bar, a bottom bar, the keyboard) lies over,
      // down its middle: a page of it, less a little, is how far one stop moves its rows.
      const shown = intersect(clipped(list), edge);
      const x = (shown.left + shown.right) / 2;
      const clearAt = (y) => {
        const over = document.elementsFromPoint(x, y).find((part) => paints(part) && !passing(part));
        return !over || list.contains(over) || over.contains(list);
      };
      let [clearTop, clearBottom] = [shown.top, shown.bottom];
      while (clearTop < shown.bottom - 1 && !clearAt(clearTop + 1)) clearTop += 4;
      while (clearBottom > clearTop + 1 && !clearAt(clearBottom - 1)) clearBottom -= 4;
      const step = Math.max(40, clearBottom - clearTop - 16);
      const name = list.dataset.name || list.dataset.identifier || list.dataset.type;
      return { id: list.view.id, name, x: contentOffset[0], y: contentOffset[1], top: scrolls ? -top : contentOffset[1], end, step };
    });
    return { faults, scrollable };
  } finally {
    style.remove();
  }
}

// Runs in the page: where the list is scrolled down to, and where its end is.
function listEndInPage(id) {
  const list = [...document.querySelectorAll("#screen .view")].find((element) => element.view?.id === id);
  if (!list) return null;
  const { contentOffset, contentSize, contentInset } = list.view.scroll;
  const [top, , bottom] = contentInset || [0, 0, 0, 0];
  return { y: contentOffset[1], end: Math.max(-top, contentSize[1] + bottom - list.view.frame[3]) };
}

// Runs in the page, a list scrolled to its end: its lowest controls must show whole, clear of bars.
function lastControlFaultsInPage(id) {
  const screen = document.getElementById("screen");
  const edge = screen.getBoundingClientRect();
  const list = [...screen.querySelectorAll(".view")].find((element) => element.view?.id === id);
  if (!list) return [];
  const style = document.createElement("style");
  style.textContent = "#phone .view { pointer-events: auto !important; }";
  document.head.appendChild(style);
  try {
    const opaque = (color) => color !== "rgba(0, 0, 0, 0)" && color !== "transparent" && !/rgba\(.*, 0\)$/.test(color);
    const paints = (part) => !part.classList.contains("view") || opaque(getComputedStyle(part).backgroundColor)
      || getComputedStyle(part).borderTopWidth !== "0px" || [...part.children].some((child) => !child.classList.contains("view"));
    const rectOf = (element) => element.getBoundingClientRect();
    const listName = list.dataset.name || list.dataset.type;
    // A box inside the list that clips a control wholly away (a section shut to no height) leaves
    // nothing of it to show.
    const clippedAway = (element) => {
      const r = rectOf(element);
      for (let box = element.parentElement; box && box !== list; box = box.parentElement) {
        if (getComputedStyle(box).overflow === "visible") continue;
        const clip = rectOf(box);
        if (Math.min(r.bottom, clip.bottom) - Math.max(r.top, clip.top) < 1 || Math.min(r.right, clip.right) - Math.max(r.left, clip.left) < 1)
          return true;
      }
      return false;
    };
    const controls = [...list.querySelectorAll(".view.control, .view.swallows")]
      .filter((element) => element.checkVisibility({ checkOpacity: true, checkVisibilityCSS: true }))
      .filter((element) => !element.querySelector(".view.control, .view.swallows"))
      .filter((element) => rectOf(element).width >= 1 && rectOf(element).height >= 1 && !clippedAway(element));
    if (!controls.length) return [];
    const foot = Math.max(...controls.map((element) => rectOf(element).bottom));
    const faults = [];
    for (const control of controls.filter((element) => rectOf(element).bottom >= foot - 1)) {
      const r = rectOf(control);
      const name = control.closest("[data-name]:not([data-name=''])")?.dataset.name || control.dataset.type;
      const shows = control.textContent.trim().replace(/\s+/g, " ").slice(0, 30);
      const label = `${listName}'s last control ${name}${shows ? ` "${shows}"` : ""}`;
      if (r.bottom > edge.bottom + 0.5 || r.top < edge.top - 0.5) {
        faults.push(`${label} cannot be scrolled onto the screen (its foot at ${Math.round(r.bottom - edge.top)} of ${Math.round(edge.height)})`);
        continue;
      }
      let hidden = false;
      // A control taller than the list's room above its foot's inset shows its foot at the list's
      // end, its top scrolled out. (A list's own border may hide a row's last point.) The room is
      // what the views around the list leave of it (a wizard's pages cut short over the keyboard).
      const footInset = (list.view.scroll.contentInset || [0, 0, 0, 0])[2];
      let [roomTop, roomBottom] = [rectOf(list).top, rectOf(list).bottom - footInset];
      for (let box = list.parentElement; box && box !== screen; box = box.parentElement) {
        if (getComputedStyle(box).overflow === "visible") continue;
        [roomTop, roomBottom] = [Math.max(roomTop, rectOf(box).top), Math.min(roomBottom, rectOf(box).bottom)];
      }
      const tall = r.height > roomBottom - roomTop;
      for (let box = control.parentElement; box && box !== screen && !hidden; box = box.parentElement) {
        if (getComputedStyle(box).overflow === "visible") continue;
        const clip = rectOf(box);
        if (r.bottom > clip.bottom + 1.5 || (r.top < clip.top - 1.5 && !tall)) hidden = true;
      }
      if (hidden) {
        faults.push(`${label} stays cut by the foot of its list`);
        continue;
      }
      const across = Math.min(16, r.width / 4);
      const down = Math.min(3, r.height / 4);
      const [midX, midY] = [r.left + r.width / 2, r.top + r.height / 2];
      const points = [[midX, midY], [midX, r.bottom - down], [r.left + across, midY], [r.right - across, midY]];
      for (const [x, y] of tall ? points : [...points, [midX, r.top + down]]) {
        const stack = document.elementsFromPoint(x, y);
        const index = stack.findIndex((part) => part === control || control.contains(part));
        const over = (index < 0 ? stack : stack.slice(0, index))
          .find((part) => paints(part) && !part.contains(control) && !document.getElementById("keyboard").contains(part)
            && !part.closest('[data-name="toast"], [data-identifier="toast"]'));
        if (!over) continue;
        const o = rectOf(over);
        if (o.left >= r.left - 1 && o.right <= r.right + 1 && o.top >= r.top - 1 && o.bottom <= r.bottom + 1) continue;
        const by = over.closest("[data-name]:not([data-name='']), [data-identifier]:not([data-identifier=''])");
        faults.push(`${label} stays under ${by?.dataset.name || by?.dataset.identifier || over.closest(".view")?.dataset.type || over.id || "a view"} at the list's end`);
        break;
      }
    }
    return faults;
  } finally {
    style.remove();
  }
}

// Known faults of screens being fixed elsewhere: they are reported, not failed, while listed.
// Each entry names the walk (a pattern on "<walk>-<nn>-<step>") and the fault (a pattern on its
// text). Clear an entry once its screen is fixed.
export const fitAllowances = [
];

// The fit faults of the screen on the phone now. A table or collection draws only the rows in
// sight, so each list that scrolls down is stepped through its height a page at a time, as a
// person would scroll it, and the whole screen judged at each stop (a list that comes into sight
// there is stepped in turn); at its end its last controls must show whole. Each list is put back
// where it was. A fault found only at a stop says where its list stood; with `pictures` (a file
// name's start) the phone at such a stop is saved beside the walk's screenshots, at every stop when
// PW_FIT_STOPS is set.
export async function fitFaults(page, { pictures } = {}) {
  const { faults, scrollable } = await page.evaluate(fitFaultsInPage);
  const found = new Map(faults.map((fault) => [faultKey(fault), fault]));
  const seen = new Set(scrollable.map((list) => list.id));
  for (const list of scrollable) await stepList(page, list, { found, seen, pictures, depth: 0 });
  return [...found.values()];
}

// The same fault at another stop names other points.
function faultKey(fault) {
  return fault.replace(/ at \(-?\d+, -?\d+\)/g, "");
}

async function scrollList(page, { id, x }, y) {
  await page.evaluate(({ id, x, y }) => act({ action: "scroll", view: id, x, y }), { id, x, y });
  // A list that loads more as its last rows show may put up its loading sheet: judge what follows it.
  if (await page.evaluate(() => Boolean(document.querySelector('#phone [data-identifier="progressHUD"]')))) {
    await page.waitForFunction(() => !document.querySelector('#phone [data-identifier="progressHUD"]'), null, { timeout: 5000 }).catch(() => {});
    await waitForQuietScreen(page);
  }
  return page.evaluate(listEndInPage, id);
}

async function stepList(page, list, walk) {
  const { found, seen, pictures, depth } = walk;
  const judge = async (stop) => {
    const { faults, scrollable } = await page.evaluate(fitFaultsInPage, { stepped: true });
    const fresh = faults.filter((fault) => !found.has(faultKey(fault)));
    for (const fault of fresh) found.set(faultKey(fault), `${fault} (${list.name} scrolled to ${Math.round(stop)})`);
    if (pictures && (fresh.length || process.env.PW_FIT_STOPS)) {
      await page.locator("#phone").screenshot({ path: path.join(screenshotDir, `${pictures}-${list.name}-at-${Math.round(stop)}.png`) });
    }
    // A list that comes into sight only here (in a row of this one) is stepped from here, two deep at most.
    for (const inner of scrollable.filter((other) => !seen.has(other.id))) {
      seen.add(inner.id);
      if (depth < 2) await stepList(page, inner, { ...walk, depth: depth + 1 });
    }
  };
  // From the list's top to its end a page at a time. A list that loads more as its end comes
  // into sight (after its loading sheet, or once the next page's reply comes) is followed to its
  // new end, three times at most.
  let [at, end, grown, moved, target] = [list.y, list.end, 0, false, list.top];
  for (let stops = 0; stops < 60; stops += 1) {
    if (Math.abs(target - at) > 0.5) {
      const now = await scrollList(page, list, target);
      // Gone, or it does not move.
      if (!now || Math.abs(now.y - at) < 0.5) break;
      [at, moved] = [now.y, true];
      if (now.end <= end + 0.5) end = now.end;
      else if (grown < 3) [grown, end] = [grown + 1, now.end];
      if (Math.abs(at - list.y) > 0.5) await judge(at);
    }
    if (at < end - 0.5) {
      target = Math.min(at + list.step, end);
      continue;
    }
    if (moved) {
      await waitForQuietScreen(page);
      const now = await page.evaluate(listEndInPage, list.id);
      if (now && now.end > end + 0.5 && grown < 3) {
        [grown, end, target] = [grown + 1, now.end, Math.min(at + list.step, now.end)];
        continue;
      }
    }
    // A list found inside another at one of its stops may be cut by it there: its rows were judged.
    if (depth === 0) {
      for (const fault of await page.evaluate(lastControlFaultsInPage, list.id)) {
        if (!found.has(faultKey(fault))) found.set(faultKey(fault), fault);
      }
    }
    break;
  }
  if (moved && Math.abs(at - list.y) > 0.5) await scrollList(page, list, list.y);
}

// Waits until the drawn screen has not changed for `quiet` ms (at most `longest` ms in all).
async function waitForQuietScreen(page, quiet = 300, longest = 5000) {
  const drawn = () => page.evaluate(() => Number(document.body.dataset.revision || -1));
  const started = Date.now();
  for (let seen = await drawn(); Date.now() - started < longest; seen = await drawn()) {
    const changed = await page
      .waitForFunction((least) => Number(document.body.dataset.revision || -1) > least, seen, { timeout: quiet })
      .then(() => true, () => false);
    if (!changed) return;
  }
}

// Fails the walk at `step` on a fit fault no allowance lists; listed ones are only reported.
export async function checkFit(page, step) {
  const faults = await fitFaults(page, { pictures: step });
  const allowed = (fault) => fitAllowances.some((allowance) => allowance.step.test(step) && allowance.fault.test(fault));
  const known = faults.filter(allowed);
  const unknown = faults.filter((fault) => !allowed(fault));
  if (known.length) console.log(`fit ${step} (allowed for now): ${known.join("; ")}`);
  // PW_FIT_REPORT=1 lists every fault and fails none: for surveying the walks.
  if (unknown.length && process.env.PW_FIT_REPORT) console.log(`fit ${step}: ${unknown.join("; ")}`);
  else if (unknown.length) throw new Error(`${step} does not fit the ${await phoneSize(page)} phone: ${unknown.join("; ")}`);
}

async function phoneSize(page) {
  const box = await page.locator("#screen").boundingBox();
  return `${Math.round(box.width)} × ${Math.round(box.height)}`;
}
