// The demo investor goes from the folio list to a folio's holdings, narrows them to one scheme
// type, opens the transaction-type chooser from a holding, browses the holdings of all folios,
// then pages through the dashboard and opens the notifications.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { after, before, test } from "node:test";
import {
  openBrowser, readFixture, screenshotter, signIn, startApp, startServer, stopProcess, swipeForward, temporaryFolder, view, waitForView, writeAppConfig,
} from "../support.mjs";

let server;
let browser;
let folder;
let app;

before(async () => {
  folder = temporaryFolder("pw-e2e-portfolio");
  const serverData = path.join(folder, "server");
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

// The history's processed transactions of the last fifteen days: what the status tile counts.
const recentProcessed = readFixture("history").transactions.filter((row) => row.transactionStatus === "PROCESSED" && row.daysAgo <= 15);
// The number an amount label shows, whatever its grouping.
const amountOf = (text) => Number(text.replace(/[^0-9.]/g, ""));
const phoneText = (page, text) => page.locator("#phone").getByText(text, { exact: true }).first();
const row = (page, text) => page.locator('#phone [data-type="TableViewCell"]').filter({ hasText: text }).first();

async function waitForText(page, name, expected) {
  await page.waitForFunction(([field, value]) => document.querySelector(`#phone [data-name="${field}"]`)?.textContent.trim() === value,
    [name, expected], { timeout: 15000 });
}

test("the demo investor walks from the folio list to a holding's transactions", async () => {
  const { page } = browser;
  const shoot = screenshotter(page, "portfolio");
  await signIn(page, app.url);
  await waitForView(page, "myFoliosTile", 20000);

  await view(page, "myFoliosTile").click();
  await assert.doesNotReject(row(page, "1029384756").waitFor());
  await assert.doesNotReject(row(page, "7788990011").waitFor());
  await shoot("folios");

  await row(page, "1029384756").click();
  await assert.doesNotReject(phoneText(page, "Folio No. 1029384756").waitFor());
  await waitForText(page, "totalTransactionsLabel", "32");
  await assert.doesNotReject(row(page, "ZORV Large Cap Fund - Growth").waitFor());
  await shoot("holdings");

  // The filter keeps one scheme type; the count follows.
  await view(page, "filterButton").click();
  await row(page, "LIQUID").click();
  await view(page, "applyButton").click();
  await view(page, "applyButton").waitFor({ state: "detached" });
  await page.waitForFunction(() => {
    const text = document.querySelector('#phone [data-name="totalTransactionsLabel"]')?.textContent.trim();
    return text && text !== "32";
  }, null, { timeout: 15000 });
  await assert.doesNotReject(row(page, "ZORV Liquid Fund - Growth").waitFor());
  await shoot("liquid");

  // Transact offers what the holding allows, instant redemption among them for a liquid scheme.
  await row(page, "ZORV Liquid Fund - Growth").locator('[data-name="transactButton"]').click();
  await waitForView(page, "dismissButton");
  await assert.doesNotReject(phoneText(page, "Instant Access Facility").waitFor());
  await assert.doesNotReject(phoneText(page, "Redemption").waitFor());
  assert.equal(await phoneText(page, "Change Dividend Option").count(), 0, "a growth plan has no dividend option");
  await shoot("chooser");
  await view(page, "dismissButton").click();
  await view(page, "dismissButton").waitFor({ state: "detached" });

  // Back twice to home; the first tile shows every folio's holdings.
  await view(page, "backButton").click();
  await waitForView(page, "folioListTableView");
  await view(page, "backButton").click();
  await waitForView(page, "holdingsTile");
  await view(page, "holdingsTile").click();
  await assert.doesNotReject(phoneText(page, "Portfolio").waitFor());
  await waitForText(page, "totalTransactionsLabel", "49");
  const holdingsValue = amountOf(await view(page, "totalMarketValueRupeesLabel").textContent());
  assert.ok(holdingsValue > 0, "the holdings show their market value");
  await shoot("all-holdings");
  await view(page, "backButton").click();
  await waitForView(page, "holdingsTile");

  // The dashboard: the pie and totals, a tile's details, the status page, the notifications.
  await view(page, "tabBarItem1").click();
  // One market value: the dashboard's is the holdings'.
  await page.waitForFunction(() => document.querySelector('#phone [data-name="totalMarketValueLabel"]')?.textContent.includes("₹"));
  assert.equal(amountOf(await view(page, "totalMarketValueLabel").textContent()), holdingsValue);
  await assert.doesNotReject(page.locator('#phone [data-name="chartView"] svg path').first().waitFor());
  await shoot("dashboard");
  await page.locator('#phone [data-name="cardView"]').filter({ hasText: "● Equity" }).first().click();
  await assert.doesNotReject(phoneText(page, "Top 3 Performing Scheme for Equity").waitFor());
  await shoot("equity");
  await view(page, "backButton").click();
  await waitForView(page, "chartView");
  await swipeForward(page);
  await waitForText(page, "processedCountLabel", String(recentProcessed.length));
  await shoot("status");
  await swipeForward(page);
  await assert.doesNotReject(page.locator('#phone [data-name="lineChartView"] svg polyline').first().waitFor());
  await assert.doesNotReject(phoneText(page, "ZORV Mid Cap Fund - Growth").waitFor());
  await shoot("contributors");
  await view(page, "notificationsButton").click();
  await assert.doesNotReject(phoneText(page, "SIP instalment processed").waitFor());
  await shoot("notifications");
});

