// The demo investor browses the transaction history, filters it, opens a purchase and starts it
// again; follows the dashboard's pending tile into the history; and asks for an account
// statement from the side menu. Then the history and the statement form on a small phone, and a
// next page that fails on both phones.
import assert from "node:assert/strict";
import { test } from "node:test";
import {
  controlServer, inSight, pastIntroduction, readFixture, screenshotter, scrollToEnd, serverLog, shown, signIn, startWalk, swipeForward, toastFits, view,
  waitForFloatingButton, waitForView, wheelOver,
} from "../support.mjs";

const history = readFixture("history");
const transactions = history.transactions;
const processed = transactions.filter((row) => row.transactionStatus === "PROCESSED");
const processedPurchases = processed.filter((row) => row.transactionType === "PURCHASE");
const recentPending = transactions.filter((row) => row.transactionStatus === "PENDING" && row.daysAgo <= 14);
const purchase = transactions.find((row) => row.transactionsId === "TXN0001");
const failed = "Some error occurred, Please try again.";

const walk = startWalk("pw-e2e-history");

const phone = (page) => page.locator("#phone");
const rows = (page) => page.locator('#phone [data-type="TableViewCell"]');
const pickerRows = (page) => page.locator('#phone [data-type="PickerView"] .row');
// A row of the filter sheet by its title (the history's rows behind it show types too).
const option = (page, text) => rows(page).filter({ has: page.locator('[data-name="titleLabe"]', { hasText: text }) }).first();

async function waitForText(page, name, expected) {
  await page.waitForFunction(([field, value]) => document.querySelector(`#phone [data-name="${field}"]`)?.textContent.trim() === value,
    [name, expected], { timeout: 15000 });
}

async function openHistory(page, url) {
  await signIn(page, url);
  await waitForView(page, "holdingsTile", 20000);
  await view(page, "tabBarItem2").click();
  await waitForText(page, "countLabel", String(processed.length));
}

test("the demo investor filters the history and starts a purchase again", async () => {
  const app = await walk.stack.startApp({ settings: pastIntroduction });
  const { page } = walk.browser;
  const shoot = screenshotter(page, "history");
  await openHistory(page, app.url);
  await assert.doesNotReject(shown(page, `₹ ${purchase.amount}.0`).waitFor());
  await assert.doesNotReject(shown(page, "● PROCESSED").waitFor());
  await shoot("processed");

  // Purchases only.
  await view(page, "filterButton").click();
  await waitForView(page, "doneButton");
  await shoot("filter");
  // A date's picker keeps the date and the sheet's Done in sight; Reset gives the date back.
  const from = rows(page).filter({ hasText: "Start Date" }).locator('[data-name="textField"] input');
  await from.click();
  await view(page, "filterDatePicker").waitFor();
  await inSight(page, { width: 375, height: 812 }, from, "doneButton");
  await shoot("filter-date");
  await page.locator("#keyboard .autotoolbar .done").click();
  await view(page, "filterDatePicker").waitFor({ state: "detached" });
  await view(page, "resetButton").click();
  await page.waitForFunction(() => !document.querySelector('#phone [data-name="textField"] input')?.value);
  await view(page, "fileterTableView").hover();
  await page.mouse.wheel(0, 400);
  await option(page, "Purchase").click();
  await view(page, "doneButton").click();
  await view(page, "doneButton").waitFor({ state: "detached" });
  await waitForText(page, "countLabel", String(processedPurchases.length));
  await waitForFloatingButton(page); // the sheet hid it; the list shows it again
  await shoot("purchases");

  // The newest purchase's detail, and the same purchase again.
  await rows(page).filter({ hasText: purchase.scheme }).first().locator('[data-name="actionButton"]').click();
  await waitForView(page, "initiateButton");
  await waitForText(page, "amountLabel", `₹ ${purchase.amount}.0`);
  await assert.doesNotReject(shown(page, purchase.folioNumber).waitFor());
  await assert.doesNotReject(shown(page, "PURCHASE").waitFor());
  await shoot("detail");
  await view(page, "initiateButton").click();
  await waitForView(page, "proceedButton");
  await assert.doesNotReject(shown(page, "Make Purchase").waitFor());
  await shoot("purchase-again");
});

test("the pending tile leads into the history and the side menu to a statement", async () => {
  const app = await walk.stack.startApp({ name: "pending", settings: pastIntroduction });
  const { page } = walk.browser;
  const shoot = screenshotter(page, "history-pending");
  await signIn(page, app.url);
  await waitForView(page, "holdingsTile", 20000);
  await view(page, "tabBarItem1").click();
  await waitForView(page, "chartView");
  await swipeForward(page);
  await waitForView(page, "pendingView");
  // The tile counts the list it opens.
  await waitForText(page, "pendingCountLabel", String(recentPending.length));
  await view(page, "pendingView").click();
  await waitForText(page, "countLabel", String(recentPending.length));
  await assert.doesNotReject(shown(page, "● PENDING").waitFor());
  assert.equal(await phone(page).getByText("View Detail", { exact: true }).count(), 0, "a pending row has no detail");
  await shoot("pending");

  // The side menu's statements: an account statement of the first folio for all schemes.
  await view(page, "menuButton").click();
  await page.waitForTimeout(400); // the menu's slide-in
  await rows(page).filter({ hasText: "Statement" }).first().click();
  await rows(page).filter({ hasText: "Account Statement" }).first().click();
  await pickerRows(page).first().waitFor();
  await shoot("folios");
  await phone(page).getByText("Done", { exact: true }).first().click();
  await pickerRows(page).filter({ hasText: "All Schemes" }).first().waitFor();
  await phone(page).getByText("Done", { exact: true }).first().click();
  await waitForText(page, "schemeNameLabel", "All Schemes");
  await view(page, "currentFYButton").click();
  await shoot("form");
  await view(page, "sendEmailButton").click();
  await assert.doesNotReject(shown(page, history.messages.mailed).waitFor());
  await shoot("mailed");
  await page.locator(`#phone [data-name="alertAction"][data-identifier="OK"]`).click();
  await assert.doesNotReject(shown(page, "Exit Load Statement").waitFor());
});

test("the history and a statement form on a small phone", async () => {
  const app = await walk.stack.startApp({ name: "small", settings: pastIntroduction, screen: "320x568" });
  const { page } = walk.browser;
  const shoot = screenshotter(page, "history-small");
  await openHistory(page, app.url);
  await shoot("processed");
  await rows(page).filter({ hasText: purchase.scheme }).first().locator('[data-name="actionButton"]').click();
  await waitForView(page, "initiateButton");
  await shoot("detail");
  await view(page, "backButton").click();
  await view(page, "filterButton").click();
  await waitForView(page, "doneButton");
  await shoot("filter");
  // Keys typed at a date field change nothing; a date typed into its picker is taken as typed.
  const from = rows(page).filter({ hasText: "Start Date" }).locator('[data-name="textField"] input');
  await from.click();
  await page.keyboard.type("01012026abc", { delay: 20 });
  const wheel = view(page, "filterDatePicker").locator("input");
  await wheel.waitFor({ state: "visible" });
  assert.match(await from.inputValue(), /^\d{2}-[A-Z][a-z]{2}-\d{4}$/);
  await wheel.click();
  await page.keyboard.type("01 01 2000", { delay: 20 });
  await page.waitForFunction(() => Array.from(document.querySelectorAll('#phone [data-name="textField"] input'))
    .some((input) => input.value === "01-Jan-2000"));
  // The date being set and the sheet's Done stand above the picker and its bar.
  await inSight(page, { width: 320, height: 568 }, from, "doneButton");
  await shoot("filter-date");
  // With the wheel up the amount rows lie under the raised Done, cut off by it (nothing of them
  // takes a tap there); a scroll of the list, which puts the wheel away as a drag does, brings
  // them clear of Done.
  await wheelOver(page, "fileterTableView", 150);
  const toAmount = rows(page).filter({ hasText: "To Amount" }).locator('[data-name="textField"]').first();
  await inSight(page, { width: 320, height: 568 }, toAmount, "doneButton");
  await shoot("filter-date-amounts");
  const toolbarDone = page.locator("#keyboard .autotoolbar .done");
  if (await toolbarDone.count()) await toolbarDone.click();
  await wheel.waitFor({ state: "detached" });
  await wheelOver(page, "fileterTableView", -150);
  assert.equal(await from.inputValue(), "01-Jan-2000");
  // The End Date's row stays in sight while a scroll brings both amount rows clear of Done, so
  // its wheel stays up.
  await rows(page).filter({ hasText: "End Date" }).locator('[data-name="textField"] input').click();
  await wheel.waitFor({ state: "visible" });
  await wheelOver(page, "fileterTableView", 100);
  await inSight(page, { width: 320, height: 568 }, toAmount, "doneButton");
  assert.ok(await wheel.isVisible(), "the End Date's wheel stays up");
  await shoot("filter-end-date-amounts");
  await page.locator("#keyboard .autotoolbar .done").click();
  await wheel.waitFor({ state: "detached" });
  await wheelOver(page, "fileterTableView", -150);
  await view(page, "closeButton").click();
  await waitForFloatingButton(page); // the sheet hid it; the list shows it again
  await view(page, "menuButton").click();
  await page.waitForTimeout(400); // the menu's slide-in
  await rows(page).filter({ hasText: "Statement" }).first().click();
  // The account statement's folio picker: a sheet over the tab bar, clear of "Full Statement".
  await rows(page).filter({ hasText: "Account Statement" }).first().click();
  await pickerRows(page).first().waitFor();
  await shoot("folios");
  await phone(page).getByText("Done", { exact: true }).first().click();
  await pickerRows(page).filter({ hasText: "All Schemes" }).first().waitFor();
  await shoot("schemes");
  await phone(page).getByText("Done", { exact: true }).first().click();
  await waitForText(page, "schemeNameLabel", "All Schemes");
  await shoot("account-statement");
  // A period's dates are set on a sheet at the phone's foot: the field being set comes up over it.
  await view(page, "periodButton").click();
  await view(page, "startDateTextField").locator("input").click();
  await view(page, "statementDatePicker").waitFor();
  await shoot("statement-start-date");
  await page.locator("#keyboard").getByText("Done", { exact: true }).first().click();
  await view(page, "statementDatePicker").waitFor({ state: "detached" });
  await view(page, "backButton").click();
  await rows(page).filter({ hasText: "Capital Gain Statement" }).first().click();
  await pickerRows(page).first().waitFor();
  await phone(page).getByText("Done", { exact: true }).first().click();
  await view(page, "periodButton").click();
  await shoot("capital-gain");
});

// The pages of the history the stand-in was asked for after its first `since` requests, oldest first.
async function historyPagesAsked(since) {
  return (await serverLog(walk.stack.server)).slice(since).filter((entry) => entry.path.endsWith("/transaction/list"))
    .map((entry) => JSON.parse(entry.body).pageIndex);
}

// Scrolls the history down, as a finger does, until the app asks for page `index` once more.
async function scrollUntilAsked(page, since, index) {
  const times = async () => (await historyPagesAsked(since)).filter((asked) => asked === index).length;
  const before = await times();
  for (let turn = 0; turn < 40 && (await times()) === before; turn += 1) {
    const box = await view(page, "tableView").boundingBox();
    await page.mouse.move(box.x + box.width / 2, box.y + Math.min(box.height / 2, 40));
    await page.mouse.wheel(0, 400);
    await page.waitForTimeout(150);
  }
  assert.equal(await times(), before + 1, `page ${index} asked for once more`);
}

// Scrolled to its end with the next page failing, on both phones: the rows and the count stay, the
// toast says so at once (no other move of the finger) in sight and clear of the "+", and no error
// band shows; scrolling to the end again asks for that page again, and its row follows the others.
for (const screen of ["375x812", "320x568"]) {
  test(`a failed next page keeps the history and toasts at once on a ${screen} phone`, async () => {
    const app = await walk.stack.startApp({ name: `next-page-${screen}`, settings: pastIntroduction, screen });
    const { page } = walk.browser;
    const shoot = screenshotter(page, `history-next-page-${screen}`);
    const since = (await serverLog(walk.stack.server)).length;
    // The one row of page 1: the oldest processed transaction, a Mid Cap redemption.
    const oldest = rows(page).filter({ hasText: "REDEMPTION" }).filter({ hasText: "Mid Cap Fund - Dividend" });
    // The last row of page 0, a Mid Cap SWP of ₹ 10000.
    const lastOfFirstPage = rows(page).filter({ hasText: "SWP" }).filter({ hasText: "Mid Cap Fund - Dividend" }).filter({ hasText: "10000" });
    await openHistory(page, app.url);
    await waitForFloatingButton(page);
    assert.deepEqual(await historyPagesAsked(since), [0]);
    await controlServer(walk.stack.server, "/__control/fail", { fault: "malformed", path: "/api/v1/transaction/list", count: 1 });
    await scrollUntilAsked(page, since, 1);
    // At once: the toast comes with the failed reply, while the finger stays still.
    const toast = page.locator('#phone [data-identifier="toast"]').filter({ hasText: failed }).first();
    await toast.waitFor({ timeout: 1500 });
    await toastFits(page, failed);
    // Shot without the fit check, whose look at the list's end would ask for the page again.
    await shoot("failed", { fit: false });
    const kept = async (why) => {
      assert.equal(await view(page, "countLabel").textContent().then((text) => text.trim()), String(processed.length), `the count stays ${why}`);
      assert.equal(await lastOfFirstPage.count(), 1, `the rows stay ${why}`);
      assert.equal(await view(page, "retryBtn").count(), 0, `no error band ${why}`);
      assert.equal(await shown(page, "Something went wrong!").count(), 0, `no error band ${why}`);
      assert.equal(await oldest.count(), 0, `nothing of the failed page ${why}`);
    };
    await kept("with the toast");
    await toast.waitFor({ state: "detached", timeout: 5000 });
    await kept("once the toast has gone");
    await shoot("kept", { fit: false });

    // Away from the end and back: the same page is asked for again, and its row comes last.
    const box = await view(page, "tableView").boundingBox();
    await page.mouse.move(box.x + box.width / 2, box.y + Math.min(box.height / 2, 40));
    await page.mouse.wheel(0, -1200);
    await page.waitForTimeout(300);
    await scrollUntilAsked(page, since, 1);
    assert.deepEqual(await historyPagesAsked(since), [0, 1, 1]);
    await scrollToEnd(page, "tableView");
    await oldest.first().waitFor();
    await inSight(page, { width: Number(screen.split("x")[0]), height: Number(screen.split("x")[1]) }, oldest.first());
    await waitForText(page, "countLabel", String(processed.length));
    assert.equal(await view(page, "retryBtn").count(), 0);
    await shoot("grown");
  });
}

// The side menu's learning topics on both phones: each subtitle wraps inside its own row, under its title.
for (const screen of ["375x812", "320x568"]) {
  test(`the learning topics fit a ${screen} phone`, async () => {
    const app = await walk.stack.startApp({ name: `learn-${screen}`, settings: pastIntroduction, screen });
    const { page } = walk.browser;
    const shoot = screenshotter(page, `learn-${screen}`);
    await signIn(page, app.url);
    await waitForView(page, "menuButton", 20000);
    await view(page, "menuButton").click();
    await page.waitForTimeout(400); // the menu's slide-in
    await rows(page).filter({ hasText: "Learn" }).first().click();
    await waitForView(page, "learnTableView");
    const topic = rows(page).filter({ hasText: "Child Education" }).first();
    await topic.waitFor();
    await shoot("topics");
    for (const cell of await rows(page).all()) {
      const [box, title, subtitle] = [await cell.boundingBox(), await cell.locator('[data-name="titleLabel"]').boundingBox(),
        await cell.locator('[data-name="descriptionLabel"]').boundingBox()];
      // A topic without a subtitle (Video, Calculators) has no text to place.
      if (!box || !title || !subtitle || !(await cell.locator('[data-name="descriptionLabel"]').textContent()).trim()) continue;
      const text = await cell.locator('[data-name="descriptionLabel"] span').first().evaluate((span) => {
        const range = document.createRange();
        range.selectNodeContents(span);
        const r = range.getBoundingClientRect();
        return { y: r.y, bottom: r.bottom };
      });
      assert.ok(text.y >= title.y + title.height - 0.5 && text.bottom <= box.y + box.height + 0.5,
        `the subtitle of "${await cell.locator('[data-name="titleLabel"]').textContent()}" lies in its row under its title`);
    }
  });
}
