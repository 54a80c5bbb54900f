// The operators' maintenance switch, seen in the browser: the stand-in server's control endpoint
// takes the running app out of service and back, over the realtime database's event stream.
import assert from "node:assert/strict";
import fs from "node:fs";
import https from "node:https";
import path from "node:path";
import { after, before, test } from "node:test";
import {
  openBrowser, screenshotter, startApp, startServer, stopProcess, temporaryFolder, waitForDrawn, writeAppConfig,
} from "../support.mjs";

let server;
let app;
let browser;
let folder;
let serverData;

before(async () => {
  folder = temporaryFolder("pw-e2e-maintenance");
  serverData = path.join(folder, "server");
  fs.mkdirSync(serverData);
  server = await startServer(serverData);
  const config = writeAppConfig(folder, server.port, serverData);
  // A device past the introduction, signed out and without a PIN: the landing screen.
  const appData = path.join(folder, "app");
  fs.mkdirSync(appData, { mode: 0o700 });
  fs.writeFileSync(path.join(appData, "UserDefaults.json"),
    JSON.stringify({ OnBoarding: "OnBoardingCompleted", AppState: "loggedOut" }), { mode: 0o600 });
  app = await startApp({ config, dataDir: appData });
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

function shown(page, text) {
  return page.locator("#phone").getByText(text, { exact: true }).first();
}

test("maintenance replaces the screen with the operator's texts and clearing it brings the login back", async () => {
  const { page } = browser;
  const shoot = screenshotter(page, "maintenance");
  await page.goto(app.url);
  await waitForDrawn(page, 1);
  await shown(page, "Login").waitFor();
  await shoot("landing");

  const title = "Scheduled maintenance";
  const message = "We are upgrading our systems. Please check back after 6 PM.";
  await control("/__control/maintenance", { on: true, title, message });
  await shown(page, title).waitFor();
  await shown(page, message).waitFor();
  assert.equal(await shown(page, "Login").count(), 0, "nothing of the landing screen is left");
  const screen = await (await fetch(new URL("/api/screen", app.url))).json();
  assert.equal(screen.visibleController, "MaintenanceViewController");
  await shoot("maintenance");

  await control("/__control/maintenance", { on: false });
  await shown(page, "Login").waitFor();
  assert.equal(await shown(page, title).count(), 0);
  await shoot("back-in-service");
});
