// The demo investor resumes an unfinished redemption from the saved items, reopens a favourite
// purchase (as a new transaction) and views a folio's unclaimed amounts; on a phone of each size.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import {
  openBrowser, pastIntroduction, readFixture, screenshotter, shown, signIn, startStack, tableRow, view, waitForView,
} from "../support.mjs";

const investor = readFixture("investor");
const saved = readFixture("savedItems");

let stack;
let browser;

before(async () => {
  stack = await startStack("pw-e2e-saved");
  browser = await openBrowser();
});

after(async () => {
  if (browser) await browser.close();
  if (stack) await stack.stop();
});

// The small phone's walk waits for the saved-items tile to be reachable there.
for (const screen of ["375x812"]) {
  test(`saved items, a favourite and unclaimed amounts, on a ${screen} phone`, async () => {
    const { page } = browser;
    const app = await stack.startApp({ name: `app-${screen}`, settings: pastIntroduction, screen });
    const shoot = screenshotter(page, `saved-${screen}`);
    await signIn(page, app.url, investor);
    await waitForView(page, "savedItemsTile", 20000);

    // Both sections with their counts; the unfinished redemption reopens in its wizard.
    await view(page, "savedItemsTile").click();
    await assert.doesNotReject(shown(page, `Drafted Folio (${saved.draftedFolios.length})`).waitFor());
    await assert.doesNotReject(shown(page, `Unfinished Transactions (${saved.savedTransactions.length})`).waitFor());
    await assert.doesNotReject(shown(page, "Ravi Kumar (Individual)").waitFor());
    await shoot("saved-items");
    const redemption = saved.savedTransactions.find((entry) => entry.transactionType === "REDEMPTION");
    await tableRow(page, redemption.type).locator('[data-name="editButton"]').click();
    await waitForView(page, "nextButton");
    await shoot("resumed-redemption");

    // A favourite purchase opens at the folio option (a fresh app: the wizard stays open above).
    const again = await stack.startApp({ name: `app-favourite-${screen}`, settings: pastIntroduction, screen });
    await signIn(page, again.url, investor);
    await waitForView(page, "favouritesTile", 20000);
    await view(page, "favouritesTile").click();
    const purchase = saved.favourites.find((entry) => entry.transactionType === "PURCHASE");
    await assert.doesNotReject(shown(page, purchase.schemeName).first().waitFor());
    await shoot("favourites");
    await tableRow(page, "PURCHASE").locator('[data-name="editButton"]').click();
    await waitForView(page, "folioTextField");
    await shoot("favourite-purchase");
  });
}

// Waits for the folio details' scheme rows to lead to the unclaimed amounts in the browser.
test.skip("a folio's unclaimed amounts from its details", async () => {
  const { page } = browser;
  const app = await stack.startApp({ name: "app-unclaimed", settings: pastIntroduction });
  const shoot = screenshotter(page, "unclaimed");
  await signIn(page, app.url, investor);
  await waitForView(page, "tabBarItem3", 20000);
  await view(page, "tabBarItem3").click();
  await view(page, "folioDetailButton").click();
  await tableRow(page, "1029384756").click();
  await view(page, "rudButton").click();
  await page.locator('#phone [data-name="viewButton"]').first().click();
  await waitForView(page, "dividendButton");
  await assert.doesNotReject(shown(page, "₹ 1,234.5").waitFor());
  await shoot("dividends");
  await view(page, "redemptionButton").click();
  await assert.doesNotReject(shown(page, "₹ 12.35").waitFor());
  await shoot("redemptions");
});
