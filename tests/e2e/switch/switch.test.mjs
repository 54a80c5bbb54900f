// A tax saver's Transact offers no switch. The demo investor switches a holding from its Transact
// into a scheme the folio does not hold yet: direct, the folio and scheme filled in, the target
// from the switch-enabled list, an amount checked against the target's minimum (a failed read of
// the source's limits told first), the review, the terms and the success screen, and the target then
// among the folio's holdings; on a phone of each size. The holding's own scheme, the target the
// page starts with, is refused on the target page in the server's words, said again when the page
// shows again.
import assert from "node:assert/strict";
import { test } from "node:test";
import {
  boxOnScreen, controlServer, doubleClick, homeTabShown, pastIntroduction, readFixture, screenshotter, scrollToEnd, scrolledRow, shown, signIn, startWalk, tableRow, toastFits, transactFromHolding,
  typeInto, view, waitForEnabled, waitForTitle, waitForView,
} from "../support.mjs";

const investor = readFixture("investor");
const switching = readFixture("switch");
const holdings = readFixture("holdings");

const walk = startWalk("pw-e2e-switch");

const phone = (page) => page.locator("#phone");

// Next, once no keyboard covers the bar.
async function next(page) {
  const keyboardDone = page.locator("#keyboard").getByText("Done", { exact: true });
  if (await keyboardDone.count()) await keyboardDone.first().click().catch(() => {});
  await waitForEnabled(page, "nextButton");
  await view(page, "nextButton").click();
}

// With no keyboard or wheel shown, the wizard's bar ends at the screen's foot.
async function barAtFoot(page) {
  assert.equal(await page.locator("#keyboard > *").count(), 0, "nothing in the keyboard's place");
  const bar = await view(page, "bottomView").boundingBox();
  const screen = await page.locator("#screen").boundingBox();
  const lift = screen.y + screen.height - (bar.y + bar.height);
  assert.ok(Math.abs(lift) < 1, `Save, Previous and Next stand ${lift} points above the screen's foot`);
}

for (const screen of ["375x812", "320x568"]) {
  test(`a switch by amount from a holding into another scheme, on a ${screen} phone`, async () => {
    const { page } = walk.browser;
    const app = await walk.stack.startApp({ name: `app-${screen}`, settings: pastIntroduction, screen });
    const shoot = screenshotter(page, `switch-${screen}`);
    const folio = investor.folios[0].folioNumber;
    const source = investor.schemes.find((entry) => entry.schemeCode === "EQ01G");
    const target = investor.schemes.find((entry) => entry.schemeCode === "EQ05G");
    assert.ok(!holdings.folios[folio].some((held) => held.schemeCode === target.schemeCode), "a target the folio does not hold");
    await signIn(page, app.url, investor);
    await waitForView(page, "myFoliosTile", 20000);

    // A tax saver is not open for switch, and this one's units are all locked: with nothing to
    // take, its Transact offers buying into it only (no switch, and no flow that would refuse it).
    const taxSaver = investor.schemes.find((entry) => entry.schemeCode === "TX01G");
    await view(page, "myFoliosTile").click();
    await tableRow(page, folio).click();
    await (await scrolledRow(page, taxSaver.schemeName)).locator('[data-name="transactButton"]').click();
    await waitForView(page, "dismissButton");
    await assert.doesNotReject(tableRow(page, "Purchase").waitFor());
    for (const taking of ["Switch", "Redemption", "Systematic Transfer Plan", "Systematic Withdrawal Advantage Plan", "Instant Access Facility"]) {
      assert.equal(await phone(page).getByText(taking, { exact: true }).count(), 0, `no ${taking} offered with nothing free`);
    }
    await shoot("tax-saver-transact");
    await view(page, "dismissButton").click();
    await view(page, "dismissButton").waitFor({ state: "detached" });
    await view(page, "backButton").click();
    await waitForView(page, "folioListTableView");
    await view(page, "backButton").click();
    await waitForView(page, "myFoliosTile");

    await transactFromHolding(page, folio, source.schemeName, "Switch");

    await waitForTitle(page, "nextButton", "Proceed");
    await waitForView(page, "distributorNoButton");
    await view(page, "distributorNoButton").click();
    await shoot("distributor");
    await next(page);

    // The holding's folio and scheme are filled in.
    await waitForTitle(page, "nextButton", "Next");
    await assert.doesNotReject(shown(page, source.schemeName).first().waitFor());
    await shoot("source");
    // A scheme name wider than its field shows its start ending in "…" while not edited.
    const schemeName = await view(page, "schemeTextField").locator("input")
      .evaluate((input) => ({ value: input.value, overflow: getComputedStyle(input).textOverflow, wider: input.scrollWidth > input.clientWidth }));
    assert.deepEqual(schemeName, { value: source.schemeName, overflow: "ellipsis", wider: screen === "320x568" });
    // A mouse's double click on the source page's Next shows the target page: the second press
    // is refused, so the target is not passed by.
    await waitForEnabled(page, "nextButton");
    await doubleClick(page, view(page, "nextButton"));

    // The target starts as the holding's scheme, which the server refuses as the target of its
    // own switch: the page says why and Next stays grey. Another is taken from the list its field
    // opens, as a person taps it. No keyboard is left behind: the bar stays at the foot, here and
    // on the next page.
    const targetList = page.locator('#phone [data-name="listButton"]').filter({ hasText: "▾" }).first();
    await targetList.waitFor();
    await toastFits(page, switching.messages.sameScheme);
    await page.waitForTimeout(300);
    assert.ok(await view(page, "nextButton").evaluate((button) => button.classList.contains("swallows")), "Next stays grey");
    assert.equal(await view(page, "valueTextField").count(), 0, "the double click stopped on the target page");
    await shoot("target-refused");
    // After Previous and Next, back on the page with the same target, the words come again while
    // Next is grey.
    await shown(page, switching.messages.sameScheme).first().waitFor({ state: "detached", timeout: 6000 });
    await view(page, "previousButton").click();
    await waitForView(page, "folioTextField");
    await next(page);
    await toastFits(page, switching.messages.sameScheme);
    await page.waitForTimeout(300);
    assert.ok(await view(page, "nextButton").evaluate((button) => button.classList.contains("swallows")), "Next stays grey");
    await shoot("target-refused-again");
    await view(page, "schemeTextField").locator("input").click();
    await (await scrolledRow(page, target.schemeName)).click();
    await assert.doesNotReject(shown(page, target.schemeName).first().waitFor());
    await waitForEnabled(page, "nextButton");
    await barAtFoot(page);
    await shoot("target");
    // A failed read of the source's limits is told on the amount page; it reads them again when it
    // shows again.
    await controlServer(walk.stack.server, "/__control/fail", { fault: "malformed", count: 1, path: "/api/v1/schemeValidation/switch" });
    await next(page);
    await waitForTitle(page, "nextButton", "Review");
    await toastFits(page, "Some error occurred, Please try again.");
    await shoot("amount-limits-failed");
    await view(page, "previousButton").click();
    await waitForTitle(page, "nextButton", "Next");
    // A mouse's double click on the target page's Next moves one page: the second press lands
    // on the amount page the first one brought and is refused.
    await waitForEnabled(page, "nextButton");
    await doubleClick(page, view(page, "nextButton"));

    await waitForTitle(page, "nextButton", "Review");
    await waitForView(page, "valueTextField");
    await page.waitForTimeout(300);
    assert.equal(await view(page, "submitButton").count(), 0, "the double click stopped on the amount page");
    assert.equal(await view(page, "okButton").count(), 0, "the double click stopped on the amount page");
    await barAtFoot(page);
    await shoot("amount-untouched");
    await typeInto(page, "valueTextField", "999");
    await assert.doesNotReject(shown(page, "Amount cannot be less than the minimum required amount in the target scheme").waitFor());
    // The warning and the words take turns in one room: the link under them stays put.
    const exitLoadAtWarning = (await boxOnScreen(page, view(page, "exitLoadButton"))).y;
    for (let i = 0; i < 3; i += 1) await page.keyboard.press("Backspace");
    await page.keyboard.type("1500", { delay: 30 });
    await assert.doesNotReject(shown(page, "One Thousand Five Hundred Rupees Only").waitFor());
    assert.equal((await boxOnScreen(page, view(page, "exitLoadButton"))).y, exitLoadAtWarning, "Estimated Exit Load moved as the words came");
    await shoot("amount");
    await next(page);

    // Inside the NAV window the notice comes first.
    await Promise.race([waitForView(page, "okButton"), waitForView(page, "submitButton")]);
    if (await view(page, "okButton").isVisible()) await view(page, "okButton").click();
    await waitForView(page, "submitButton");
    await assert.doesNotReject(shown(page, "₹ 1500").waitFor());
    await assert.doesNotReject(shown(page, target.schemeName).first().waitFor());
    await shoot("review");
    await view(page, "saveButton").click();
    // The toast that answers Save stands clear of the bar it lies over.
    await toastFits(page, "Transaction saved successfully.");

    await view(page, "submitButton").click();
    await waitForView(page, "agreeButton");
    await view(page, "agreeButton").click();
    await assert.doesNotReject(shown(page, "You have successfully initiated a Switch Transaction.").waitFor({ timeout: 15000 }));
    await shoot("success");

    // The target is credited as the switch is approved: the folio's holdings list it.
    await view(page, "homeButton").click();
    await homeTabShown(page);
    await view(page, "myFoliosTile").click();
    await tableRow(page, folio).click();
    await tableRow(page, source.schemeName).waitFor();
    // A new holding comes last, on the list's second page.
    const credited = tableRow(page, target.schemeName);
    for (let turn = 0; turn < 3 && !(await credited.isVisible()); turn += 1) await scrollToEnd(page, "tableView");
    await assert.doesNotReject(credited.waitFor());
    await shoot("target-held");
  });
}
