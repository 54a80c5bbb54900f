// The demo investor redeems instantly from a liquid holding's "Instant Access Facility": the folio
// and scheme come filled in and the maximum from the folio's list (no more than the holding has
// free), then the amount, an eligible payout bank told apart from the one that is not, the review,
// the online terms and the success screen.
import assert from "node:assert/strict";
import { test } from "node:test";
import {
  boxOnScreen, homeTabShown, inSight, pastIntroduction, payoutBanks, readFixture, screenshotter, scrollToEnd, shown, signIn, startWalk, tableRow, transactFromHolding, typeInto, view,
  waitForEnabled, waitForTitle,
  waitForView,
} from "../support.mjs";

const investor = readFixture("investor");

const walk = startWalk("pw-e2e-instant-redemption");

const phone = (page) => page.locator("#phone");

// The liquid holding's free units at its NAV. Each walk redeems ₹ 6000, which takes its units (in
// thousandths, rounded up) as it is approved; the walks share one server, so the next offers what is left.
const liquid = readFixture("holdings").folios[investor.folios[0].folioNumber].find((held) => held.schemeCode === "LQ01G");
const nav = readFixture("holdings").navs.LQ01G;
let freeUnits = liquid.units - (liquid.lockedUnits ?? 0);
const freeValue = () => Math.round(freeUnits * nav * 100) / 100;
// An amount as the app writes a maximum: the shortest text, whole rupees with ".0".
const maximumText = (value) => (Number.isInteger(value) ? value.toFixed(1) : String(value));

for (const screen of ["375x812", "320x568"]) {
  test(`an instant redemption from a liquid holding, on a ${screen} phone`, async () => {
    const { page } = walk.browser;
    const app = await walk.stack.startApp({ name: `app-${screen}`, settings: pastIntroduction, screen });
    const shoot = screenshotter(page, `instant-redemption-${screen}`);
    const [width, height] = screen.split("x").map(Number);
    const size = { width, height };
    const folio = investor.folios[0].folioNumber;
    const scheme = investor.schemes.find((each) => each.schemeCode === "LQ01G");
    const banks = payoutBanks(folio);
    const [eligible, notEligible] = banks;
    await signIn(page, app.url, investor);
    await waitForView(page, "myFoliosTile", 20000);

    await transactFromHolding(page, folio, scheme.schemeName, "Instant Access Facility");

    // The folio's list confirms the scheme and gives its maximum: what the holding has free (₹ 25,010
    // before any walk redeemed), below the scheme's own limit.
    const maximum = maximumText(freeValue());
    await waitForTitle(page, "nextButton", "Proceed");
    await assert.doesNotReject(shown(page, maximum).waitFor());
    await waitForEnabled(page, "nextButton");
    await shoot("source");
    await view(page, "nextButton").click();

    await waitForTitle(page, "nextButton", "Next");
    await waitForView(page, "valueTextField");
    await typeInto(page, "valueTextField", "4000");
    await assert.doesNotReject(shown(page, "Minimum amount should be ₹ 5000.0").waitFor());
    for (let i = 0; i < 4; ++i) await page.keyboard.press("Backspace");
    // Within the scheme's limit, but more than the holding has free.
    await page.keyboard.type("30000", { delay: 30 });
    await assert.doesNotReject(shown(page, `Maximum amount should be ₹ ${maximum}`).waitFor());
    // The warning and the words take turns in one room, the link right under it, staying put.
    const warning = await boxOnScreen(page, shown(page, `Maximum amount should be ₹ ${maximum}`));
    const exitLoadAtWarning = await boxOnScreen(page, view(page, "exitLoadButton"));
    assert.ok(exitLoadAtWarning.y - (warning.y + warning.height) < 30, `a blank band from ${warning.y + warning.height} to Estimated Exit Load at ${exitLoadAtWarning.y}`);
    for (let i = 0; i < 5; ++i) await page.keyboard.press("Backspace");
    await page.keyboard.type("6000", { delay: 30 });
    await assert.doesNotReject(shown(page, "Six Thousand Rupees Only").waitFor());
    assert.equal((await boxOnScreen(page, view(page, "exitLoadButton"))).y, exitLoadAtWarning.y, "Estimated Exit Load moved as the words came");
    // While the amount is typed, the keyboard's bar leaves Previous and Next whole above it.
    await inSight(page, size, "valueTextField", "previousButton", "nextButton");
    await shoot("amount");
    // On the small phone the conditions run on below the bar: scrolled to its end with the keyboard
    // still up, the drag puts the keyboard away and the page stops under the last condition, whole
    // above the bar at the foot. The tall phone shows them all without a scroll.
    await scrollToEnd(page, "infoLabel");
    if (screen === "320x568") assert.equal(await page.locator("#keyboard > *").count(), 0, "the drag put the keyboard away");
    else await phone(page).getByText("Done", { exact: true }).first().click();
    await inSight(page, size, "infoLabel", "nextButton");
    const [note, bar] = [await boxOnScreen(page, view(page, "infoLabel")), await boxOnScreen(page, view(page, "bottomView"))];
    assert.ok(note.y + note.height <= bar.y && Math.abs(bar.y + bar.height - height) < 1, `the note ends at ${note.y + note.height}, the bar spans ${bar.y}…${bar.y + bar.height}`);
    await shoot("amount-end");
    await waitForEnabled(page, "nextButton");
    await view(page, "nextButton").click();

    // The account that cannot take an instant payout says why.
    await waitForTitle(page, "nextButton", "Review");
    await view(page, "bankTextField").locator("input").click();
    const bankRows = page.locator('#phone [data-type="PickerView"] .row');
    await bankRows.first().waitFor();
    assert.deepEqual(await bankRows.allTextContents(), banks.map((bank) => bank.bankName), "one row per bank, each named");
    assert.notEqual(eligible.bankName, notEligible.bankName);
    await bankRows.nth(1).click();
    await phone(page).getByText("Done", { exact: true }).first().click();
    await assert.doesNotReject(shown(page, notEligible.bankInfo).waitFor());
    await shoot("not-eligible");
    await view(page, "bankTextField").locator("input").click();
    await page.locator('#phone [data-type="PickerView"] .row').first().click();
    await phone(page).getByText("Done", { exact: true }).first().click();
    await assert.doesNotReject(shown(page, eligible.bankAcNo).waitFor());
    await waitForEnabled(page, "nextButton");
    await shoot("bank");
    await view(page, "nextButton").click();

    await waitForView(page, "submitButton");
    await assert.doesNotReject(shown(page, "₹ 6000").waitFor());
    await shoot("review");
    await view(page, "submitButton").click();
    await waitForView(page, "agreeButton");
    // The link of the agreement sentence opens the online terms; Back returns to the pop-up.
    await view(page, "activeLabel").click({ position: { x: 100, y: 30 } });
    await waitForView(page, "myWebView");
    await page.frameLocator("#phone iframe").first().locator("body").filter({ hasText: /\S/ }).waitFor({ timeout: 15000 });
    await shoot("online-terms");
    await view(page, "backButton").click();
    await waitForView(page, "agreeButton");
    await view(page, "agreeButton").click();

    await assert.doesNotReject(shown(page, "You have successfully initiated a Instant Access Facility Transaction.").waitFor({ timeout: 15000 }));
    freeUnits = Math.round((freeUnits - Math.ceil((6000 / nav) * 1000 - 1e-6) / 1000) * 1000) / 1000;
    await shoot("success");

    // Home leaves the flow, opened over the folio's holdings, for the home tab with its bar and button.
    await view(page, "homeButton").click();
    await homeTabShown(page);
    await shoot("home");
  });
}
