// The demo investor places a flexible flex-index plan: from the floating button through the
// distributor, source, target and investment pages, the review and the terms, to the success screen;
// on the tall phone and on the small one, where the investment page scrolls. The source itself,
// taken as the target first, is refused in the server's words and Next stays grey. Then a plan saved
// on its target page is reopened from Saved Items with its amount.
import assert from "node:assert/strict";
import { test } from "node:test";
import {
  boxOnScreen, clearOfFloatingButton, inSight, pastIntroduction, readFixture, screenshotter, scrollOver, scrolledRow, serverLog, signIn,
  startWalk, toastFits, typeInto, view, waitForEnabled, waitForView,
} from "../support.mjs";

const investor = readFixture("investor");
const flexIndex = readFixture("flexIndex");
const folio = investor.folios[0];
const holding = readFixture("holdings").folios[folio.folioNumber].find((held) => held.schemeCode === "EQ01G");
const source = investor.schemes.find((scheme) => scheme.schemeCode === holding.schemeCode);
const target = investor.schemes.find((scheme) => scheme.schemeType === "DEBT" && scheme.enabled.includes("flexIndex"));
const midCap = investor.schemes.find((scheme) => scheme.schemeCode === "EQ02G");

const walk = startWalk("pw-e2e-flexindex");

const phone = (page) => page.locator("#phone");
const row = (page, text) => page.locator('#phone [data-type="TableViewCell"]').filter({ hasText: text }).first();
const done = (page) => phone(page).getByText("Done", { exact: true }).first();

async function buttonTitled(page, name, title) {
  await page.waitForFunction(([button, text]) => document.querySelector(`#phone [data-name="${button}"]`)?.textContent.includes(text),
    [name, title]);
}

// The named views lie across a screen of `size` and above its foot.
async function onScreen(page, size, ...names) {
  for (const name of names) {
    const box = await boxOnScreen(page, view(page, name));
    assert.ok(box.x >= 0 && box.x + box.width <= size.width + 0.5, `${name} fits across: ${JSON.stringify(box)}`);
    assert.ok(box.y >= 0 && box.y + box.height <= size.height + 0.5, `${name} fits down: ${JSON.stringify(box)}`);
  }
}

// From home's floating button through the distributor (direct) and source pages to the target page.
async function toTargetPage(page, shoot, size) {
  await page.locator('#phone [data-identifier="floatingActionButton"]').first().click();
  await waitForView(page, "dismissButton");
  await row(page, "Flex Index").click();

  await buttonTitled(page, "nextButton", "Proceed");
  await waitForView(page, "distributorNoButton");
  await view(page, "distributorNoButton").click();
  await shoot("distributor");
  await onScreen(page, size, "distributorYesButton", "distributorNoButton", "nextButton", "homeButton");
  await view(page, "nextButton").click();

  // The source: the first folio from the picker, then its scheme from the list.
  await buttonTitled(page, "nextButton", "Next");
  await waitForView(page, "folioTextField");
  await view(page, "folioTextField").locator("input").click();
  await page.locator('#phone [data-type="PickerView"] .row').filter({ hasText: folio.folioNumber }).first().click();
  await done(page).click();
  await view(page, "listButton").click();
  await (await scrolledRow(page, source.schemeName)).click();
  await assert.doesNotReject(phone(page).getByText(source.schemeName).first().waitFor());
  await waitForView(page, "freeAmount");
  await shoot("source");
  await onScreen(page, size, "folioTextField", "listButton", "freeAmount", "freeValue", "nextButton");
  await view(page, "nextButton").click();
  await buttonTitled(page, "nextButton", "Next");
  await page.waitForFunction(() => [...document.querySelectorAll('#phone [data-name="schemeTextField"] input')]
    .some((input) => input.placeholder === "Select Target Scheme"));
}

async function placePlan(page, shoot, size = { width: 375, height: 812 }) {
  await signIn(page, walk.stack.appUrl, investor);
  await waitForView(page, "nameLabel", 20000);
  await toTargetPage(page, shoot, size);

  // The target, then an amount within the source's limits (the source page has a scheme field too).
  // The source itself, offered by the list, is refused: the words show and Next stays grey.
  await view(page, "listButton").click();
  await (await scrolledRow(page, source.schemeName)).click();
  await toastFits(page, flexIndex.messages.sameScheme);
  await page.waitForTimeout(300);
  assert.ok(await view(page, "nextButton").evaluate((button) => button.classList.contains("swallows")), "Next stays grey");
  assert.equal(await view(page, "amountView").isVisible(), false, "no amount for a refused target");
  await shoot("target-refused");
  await phone(page).getByText(flexIndex.messages.sameScheme).first().waitFor({ state: "detached", timeout: 6000 });
  await view(page, "listButton").click();
  await (await scrolledRow(page, target.schemeName)).click();
  await waitForView(page, "amountTextField");
  await typeInto(page, "amountTextField", "25000");
  await assert.doesNotReject(phone(page).getByText("Twenty-Five Thousand Rupees Only").first().waitFor());
  await shoot("target");
  await onScreen(page, size, "listButton", "amountTextField", "nextButton");
  await done(page).click();
  await view(page, "nextButton").click();

  await buttonTitled(page, "nextButton", "Review");
  await waitForView(page, "flexibleButton");
  await view(page, "flexibleButton").click();
  const shares = ["40", "30", "20", "10"];
  const levels = ["30000", "31000", "32000", "33000"];
  for (const [index, name] of ["first", "second", "third", "fourth"].entries()) {
    // On the small phone the last rows lie under the bar until the page scrolls.
    if (size.height < 700 && index === 2) await scrollOver(page, "firstPercentTextField", 200);
    await onScreen(page, size, `${name}PercentTextField`, `${name}ValueTextField`);
    await typeInto(page, `${name}PercentTextField`, shares[index]);
    // The first level is left wrong while the next row is typed: its rule stays clear of the
    // caption over "Level 2", then the level is finished.
    await typeInto(page, `${name}ValueTextField`, index === 0 ? levels[index].slice(0, 2) : levels[index]);
    if (index === 2) {
      // Level 3 typed, the bar riding over the keyboard: Level 4 comes clear of it with a scroll
      // and takes the tap meant for it (the digits go there, not into Level 3, and nothing saves).
      const clear = () => inSight(page, size, "fourthValueTextField").then(() => true, () => false);
      if (!(await clear())) await scrollOver(page, "thirdValueTextField", 150);
      await inSight(page, size, "fourthPercentTextField", "fourthValueTextField");
      await shoot("level-3-typed");
      await typeInto(page, "fourthValueTextField", "3");
      assert.equal(await view(page, "thirdValueTextField").locator("input").inputValue(), levels[2]);
      await view(page, "fourthValueTextField").locator("input").press("Backspace");
    }
    if (index === 1) {
      const rule = phone(page).getByText("Stage amount should be multiples of hundred", { exact: true }).first();
      const caption = view(page, "secondValueTextField").getByText("Level 2", { exact: true }).first();
      const [text, next] = [await boxOnScreen(page, rule), await boxOnScreen(page, caption)];
      assert.ok(text && next && text.y + text.height <= next.y + 0.5, `the rule ends above "Level 2": ${JSON.stringify({ text, next })}`);
      await shoot("level-rule");
      await typeInto(page, "firstValueTextField", levels[0].slice(2));
    }
  }
  // With the last share short of 100 the sum's rule shows: it stands above the bar while the
  // last level is typed again and after the keyboard goes; then the share is put right.
  const retype = async (name, text) => {
    await view(page, name).locator("input").click();
    // The field focused and drawn as the app placed it before its text is selected.
    await page.waitForFunction((field) => document.activeElement?.closest(`[data-name="${field}"]`), name);
    await page.waitForTimeout(200);
    await page.keyboard.press("Control+A");
    await page.keyboard.press("Backspace");
    await page.keyboard.type(text, { delay: 30 });
  };
  const sumRule = phone(page).getByText("Sum of all installments should be 100", { exact: true }).first();
  await retype("fourthPercentTextField", "5");
  await sumRule.waitFor();
  await retype("fourthValueTextField", levels[3]);
  await inSight(page, size, "fourthValueTextField", sumRule);
  await shoot("sum-rule-typing");
  // The fit check steps through the page, and a drag puts the keyboard away.
  const keyboardDone = page.locator("#keyboard").getByText("Done", { exact: true });
  if (await keyboardDone.count()) await keyboardDone.first().click();
  await page.waitForFunction(() => !document.querySelector("#keyboard")?.textContent.includes("Done"));
  await inSight(page, size, sumRule);
  await shoot("sum-rule");
  // The key that puts the sum right takes the rule away: the share stays under the finger.
  await retype("fourthPercentTextField", shares[3].slice(0, 1));
  const typing = await boxOnScreen(page, view(page, "fourthPercentTextField"));
  await page.keyboard.type(shares[3].slice(1), { delay: 30 });
  await sumRule.waitFor({ state: "detached" });
  const typed = await boxOnScreen(page, view(page, "fourthPercentTextField"));
  assert.ok(typed.y <= typing.y + 0.5, `the share stays under the finger: ${typing.y} → ${typed.y}`);
  await done(page).click();
  await shoot("investment");
  await view(page, "nextButton").click();

  await waitForView(page, "submitButton");
  await assert.doesNotReject(phone(page).getByText(target.schemeName).first().waitFor());
  await assert.doesNotReject(phone(page).getByText("₹ 25000.0").first().waitFor());
  await shoot("review");
  await onScreen(page, size, "submitButton", "saveButton");
  await page.waitForFunction(() => [...document.querySelectorAll('#phone [data-name="firstPercentTextField"] input')]
    .some((input) => input.value === "40%"));
  await view(page, "submitButton").click();
  await waitForView(page, "agreeButton");
  await view(page, "agreeButton").click();
  await assert.doesNotReject(phone(page).getByText("You have successfully initiated a Flex Index Transaction.").first().waitFor());
  await shoot("success");
  await onScreen(page, size, "homeButton", "markFavButton");
}

// Waits until the field with this outlet name shows `text`.
async function fieldShows(page, name, text) {
  await page.waitForFunction(([field, value]) => document.querySelector(`#phone [data-name="${field}"] input`)?.value === value, [name, text]);
}

const flexSaves = async () => (await serverLog(walk.stack.server)).filter((entry) => entry.path.endsWith("/transaction/flex-index/save"));

// From the success screen: a plan saved on its target page with 1,100 and reopened from Saved Items
// (Edit, Next, Next) shows its amount with its words, Next goes on, and a Save there keeps it.
async function resumeSavedPlan(page, shoot, size) {
  await view(page, "homeButton").click();
  await waitForView(page, "savedItemsTile", 20000);
  await toTargetPage(page, shoot, size);
  await view(page, "listButton").click();
  await (await scrolledRow(page, midCap.schemeName)).click();
  await waitForView(page, "amountTextField");
  await typeInto(page, "amountTextField", "1100");
  await assert.doesNotReject(phone(page).getByText("One Thousand One Hundred Rupees Only").first().waitFor());
  await done(page).click();
  const before = (await flexSaves()).length;
  await view(page, "saveButton").click();
  await toastFits(page, flexIndex.messages.saved);
  assert.equal((await flexSaves()).length, before + 1);
  const saved = JSON.parse((await flexSaves()).at(-1).body);
  assert.equal(saved.amountForRegistration, 1100);
  assert.equal(saved.targetScheme, midCap.schemeCode);

  await view(page, "homeButton").click();
  await waitForView(page, "savedItemsTile");
  await view(page, "savedItemsTile").click();
  // Every flex save of the walk (on the small phone, the tall one's too) holds 1,100 for this target.
  const listed = await scrolledRow(page, "Flex Index");
  const edit = listed.locator('[data-name="editButton"]');
  for (let turn = 0; turn < 4; turn += 1) {
    if (await clearOfFloatingButton(page, edit, "Edit").then(() => true, () => false)) break;
    await page.mouse.wheel(0, 100);
    await page.waitForTimeout(300);
  }
  await shoot("saved-listed");
  await edit.click();
  await buttonTitled(page, "nextButton", "Proceed");
  await waitForEnabled(page, "nextButton");
  await view(page, "nextButton").click();
  await buttonTitled(page, "nextButton", "Next");
  await assert.doesNotReject(phone(page).getByText(source.schemeName).first().waitFor());
  await waitForView(page, "freeAmount");
  await waitForEnabled(page, "nextButton");
  await view(page, "nextButton").click();

  // The target page: the saved target and amount, the amount's words, Next enabled.
  await page.waitForFunction((name) => [...document.querySelectorAll('#phone [data-name="schemeNameLabel"]')]
    .some((label) => label.textContent.includes(name)), midCap.schemeName);
  await waitForView(page, "amountTextField");
  await fieldShows(page, "amountTextField", "1100.0");
  await assert.doesNotReject(phone(page).getByText("One Thousand One Hundred Rupees Only").first().waitFor());
  await waitForEnabled(page, "nextButton");
  // The first save's toast gone, so that the next one is this page's.
  await phone(page).getByText(flexIndex.messages.saved).first().waitFor({ state: "detached", timeout: 6000 });
  await shoot("saved-resumed-target");
  await onScreen(page, size, "amountTextField", "spellAmountLabel", "nextButton", "saveButton");

  // A Save there keeps the amount; Next goes on to the investment page.
  await view(page, "saveButton").click();
  await toastFits(page, flexIndex.messages.saved);
  const resaved = JSON.parse((await flexSaves()).at(-1).body);
  assert.equal(resaved.amountForRegistration, 1100, "a Save keeps the reopened amount");
  assert.equal(resaved.targetScheme, midCap.schemeCode);
  await view(page, "nextButton").click();
  await buttonTitled(page, "nextButton", "Review");
  await waitForView(page, "flexibleButton");
}

test("a flexible flex-index plan is placed", async () => {
  const app = await walk.stack.startApp({ settings: pastIntroduction });
  walk.stack.appUrl = app.url;
  await placePlan(walk.browser.page, screenshotter(walk.browser.page, "flexindex"));
  await resumeSavedPlan(walk.browser.page, screenshotter(walk.browser.page, "flexindex-saved"), { width: 375, height: 812 });
});

test("the same plan on a small phone", async () => {
  const app = await walk.stack.startApp({ name: "small", settings: pastIntroduction, screen: "320x568" });
  walk.stack.appUrl = app.url;
  await placePlan(walk.browser.page, screenshotter(walk.browser.page, "flexindex-small"), { width: 320, height: 568 });
  await resumeSavedPlan(walk.browser.page, screenshotter(walk.browser.page, "flexindex-saved-small"), { width: 320, height: 568 });
});
