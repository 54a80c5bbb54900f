// After signing in as the demo investor, a person lands on the home screen, greeted by name,
// opens the transaction-type chooser from the floating button, starts a flow and comes home.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { after, before, test } from "node:test";
import {
  floatingButton, openBrowser, screenshotter, signIn as signInAs, startApp, startServer, stopProcess, temporaryFolder, view,
  waitForView, writeAppConfig,
} from "../support.mjs";

let server;
let browser;
let folder;
let app;

before(async () => {
  folder = temporaryFolder("pw-e2e-home");
  const serverData = path.join(folder, "server");
  fs.mkdirSync(serverData);
  server = await startServer(serverData);
  const config = writeAppConfig(folder, server.port, serverData);
  // A fresh install that has seen the introduction: it opens signed out.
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

test("the demo investor lands on home and opens the chooser", async () => {
  const { page } = browser;
  const shoot = screenshotter(page, "home");
  await signInAs(page, app.url);

  // The profile fetch routes a returning investor to the tabs.
  await waitForView(page, "nameLabel", 20000);
  await assert.doesNotReject(view(page, "nameLabel").getByText(/Welcome\s+Asha Verma/).waitFor());
  await assert.doesNotReject(floatingButton(page).waitFor({ state: "visible" }));
  await shoot("home");

  // A tile opens its screen on the home tab; Back returns.
  await view(page, "holdingsTile").click();
  await waitForView(page, "backButton");
  await view(page, "backButton").click();
  await waitForView(page, "holdingsTile");

  // The floating button opens the chooser with every kind of transaction.
  await floatingButton(page).click();
  await waitForView(page, "dismissButton");
  for (const kind of ["Purchase", "Systematic Investment Plan", "Instant Access Facility", "Change Dividend Option"]) {
    await assert.doesNotReject(page.locator("#phone").getByText(kind, { exact: true }).first().waitFor());
  }
  await shoot("chooser");

  // A flow opens in the chooser's stack; Home leaves it for the home tab.
  await page.locator('#phone [data-type="TableViewCell"]').filter({ hasText: "Switch" }).first().click();
  await waitForView(page, "homeButton");
  await shoot("switch");
  await view(page, "homeButton").click();
  await waitForView(page, "holdingsTile");
  await view(page, "dismissButton").waitFor({ state: "detached" });
  await assert.doesNotReject(floatingButton(page).waitFor({ state: "visible" }));

  // The side menu of a signed-in investor offers eight rows, Logout among them.
  await view(page, "menuButton").click();
  await assert.doesNotReject(page.locator("#phone").getByText("Logout", { exact: true }).first().waitFor());
  await assert.doesNotReject(page.locator("#phone").getByText("RUD Details", { exact: true }).first().waitFor());
  await page.waitForTimeout(400); // the menu's slide-in
  await shoot("menu");
});
