// How the shell's screens look when something goes wrong: the login's field warning, the
// profile error view after a failed fetch, and the floating button leaving for maintenance.
import assert from "node:assert/strict";
import fs from "node:fs";
import https from "node:https";
import path from "node:path";
import { after, before, test } from "node:test";
import {
  boxOnScreen, openBrowser, screenshotter, sourceDir, startApp, startServer, stopProcess, temporaryFolder, view,
  waitForDrawn, writeAppConfig,
} from "../support.mjs";

const investor = JSON.parse(fs.readFileSync(path.join(sourceDir, "server", "fixtures", "investor.json"), "utf8"));

let server;
let serverData;
let browser;
let folder;
let app;

before(async () => {
  folder = temporaryFolder("pw-e2e-screens");
  serverData = path.join(folder, "server");
  fs.mkdirSync(serverData);
  server = await startServer(serverData);
  const config = writeAppConfig(folder, server.port, serverData);
  const dataDir = path.join(folder, "app");
  fs.mkdirSync(dataDir, { mode: 0o700 });
  fs.writeFileSync(path.join(dataDir, "UserDefaults.json"), JSON.stringify({ OnBoarding: "OnBoardingCompleted" }), { mode: 0o600 });
  app = await startApp({ config, dataDir });
  browser = await openBrowser();
});

after(async () => {
  if (browser) await browser.close();
  await stopProcess(app && app.child);
  await stopProcess(server && server.child);
  if (folder) fs.rmSync(folder, { recursive: true, force: true });
});

// POSTs JSON to the stand-in server's control endpoint, trusting its own certificate.
function control(pathName, body) {
  const data = JSON.stringify(body);
  return new Promise((resolve, reject) => {
    const request = https.request({
      host: "localhost",
      port: server.port,
      path: pathName,
      method: "POST",
      ca: fs.readFileSync(path.join(serverData, "server-certificate.pem")),
      headers: { "Content-Type": "application/json", "Content-Length": Buffer.byteLength(data) },
    }, (response) => {
      response.resume();
      response.on("end", () => (response.statusCode === 200 ? resolve() : reject(new Error(`control: ${response.statusCode}`))));
    });
    request.on("error", reject);
    request.end(data);
  });
}

const shown = (page, text) => page.locator("#phone").getByText(text, { exact: true }).first();
const floatingButton = (page) => page.locator('#phone [data-identifier="floatingActionButton"]');

async function waitForView(page, name, timeout = 15000) {
  await view(page, name).waitFor({ state: "visible", timeout });
}

async function typeInto(page, name, text) {
  await view(page, name).locator("input").click();
  await page.waitForFunction((field) => document.activeElement?.closest(`[data-name="${field}"]`), name);
  await page.keyboard.type(text, { delay: 30 });
}

function overlaps(a, b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

test("warnings, the profile error view and the floating button under maintenance are laid out", async () => {
  const { page } = browser;
  const shoot = screenshotter(page, "screens");
  await page.goto(app.url);
  await waitForDrawn(page, 1);
  await waitForView(page, "loginButton");
  await view(page, "loginButton").click();
  await waitForView(page, "userNameTextField");

  // A leading blank in the password: its warning sits above "Forgot Password?".
  await typeInto(page, "userNameTextField", investor.userId);
  await typeInto(page, "passwordTextField", " x");
  const warning = shown(page, "Spaces are not allowed");
  await warning.waitFor();
  assert.ok(!overlaps(await boxOnScreen(page, warning), await boxOnScreen(page, view(page, "forgotPasswordButton"))));
  await shoot("login-warning");
  await page.keyboard.press("Backspace");
  await page.keyboard.press("Backspace");
  await page.keyboard.type(investor.password, { delay: 30 });
  await warning.waitFor({ state: "detached" });

  // Signed in; the profile fetch fails once: the error view, with nothing drawn over it.
  await view(page, "loginButton").click();
  await waitForView(page, "optTextField");
  await typeInto(page, "optTextField", investor.otp);
  await control("/__control/fail", { fault: "malformed", path: "/api/v1/profile", count: 1 });
  await view(page, "submitButton").click();
  await waitForView(page, "skipButton");
  await view(page, "skipButton").click();
  const title = shown(page, "Something went wrong!");
  await title.waitFor({ timeout: 20000 });
  const welcome = page.locator("#phone").getByText(/^Welcome/).first();
  assert.ok(!overlaps(await boxOnScreen(page, welcome), await boxOnScreen(page, title)));
  const retry = shown(page, "Retry");
  assert.ok((await boxOnScreen(page, retry)).width >= 30, "the whole word");
  await page.waitForTimeout(300); // the toast's fade
  await shoot("profile-error");

  // Retry reaches the tabs and their button; maintenance takes both away.
  await page.locator('#phone [data-type="Button"]').filter({ hasText: "Retry" }).first().click();
  await floatingButton(page).first().waitFor({ state: "visible", timeout: 20000 });
  await control("/__control/maintenance", { on: true, title: "Scheduled maintenance", message: "Back soon." });
  await shown(page, "Back soon.").waitFor();
  await floatingButton(page).first().waitFor({ state: "detached" });
  await shoot("maintenance-without-button");
  await control("/__control/maintenance", { on: false });
});
