// planSteps.mjs - the steps the systematic-plan walks (STP, SWP) share: the floating button, the
// pickers and their Done, Next once no keyboard covers the bar, the source page, and the day and
// months of a monthly plan.
import { inSight, view, waitForView } from "./support.mjs";
export const floatingButton = (page) => page.locator('#phone [data-identifier="floatingActionButton"]').first();
export const phone = (page) => page.locator("#phone");
export const row = (page, text) => page.locator('#phone [data-type="TableViewCell"]').filter({ hasText: text }).first();
export const pickerRows = (page) => page.locator('#phone [data-type="PickerView"] .row');
export const done = (page) => phone(page).getByText("Done", { exact: true }).first();

// Closes an open keyboard with its bar's Done, so that it covers the bar no more.
export async function closeKeyboard(page) {
  const keyboardDone = page.locator("#keyboard").getByText("Done", { exact: true });
  if (await keyboardDone.count()) {
    await keyboardDone.first().click();
    await page.waitForFunction(() => !document.querySelector("#keyboard")?.textContent.includes("Done"));
  }
}

// Next, once no keyboard covers the bar.
export async function next(page) {
  await closeKeyboard(page);
  await enabled(page, "nextButton");
  await view(page, "nextButton").click();
}

export async function buttonTitled(page, name, title) {
  await page.waitForFunction(([button, text]) => document.querySelector(`#phone [data-name="${button}"]`)?.textContent.includes(text),
    [name, title]);
}

export async function enabled(page, name) {
  await page.waitForFunction((button) => {
    const element = document.querySelector(`#phone [data-name="${button}"]`);
    return element && !element.querySelector("button:disabled") && getComputedStyle(element).opacity === "1";
  }, name);
}

export async function pickRow(page, field, title) {
  await view(page, field).locator("input").click();
  await pickerRows(page).first().waitFor();
  await pickerRows(page).filter({ hasText: new RegExp(`^${title}$`) }).first().click();
  await done(page).click();
  await page.waitForFunction(([name, text]) => document.querySelector(`#phone [data-name="${name}"] input`)?.value === text,
    [field, title]);
}

// The month picker offers only the months of the window, white among grey ones: take the first
// white month (of those `where` takes, given its box on the page), going on to the next year while
// a year has none. `press` clicks it (once, unless told otherwise).
export async function pickFirstOfferedMonth(page, press = (cell) => cell.click(), where = () => true) {
  const picker = view(page, "yearLabel");
  await picker.waitFor();
  const cells = page.locator('#phone [data-name="collectionView"] [data-name="bgView"]');
  for (let year = 0; year < 4; year += 1) {
    await cells.first().waitFor();
    const boxes = await cells.evaluateAll((views) => views.map((element) => {
      const { x, y, width, height } = element.getBoundingClientRect();
      return { x, y, width, height, offered: getComputedStyle(element).backgroundColor === "rgb(255, 255, 255)" };
    }));
    const offered = boxes.findIndex((box) => box.offered && where(box));
    if (offered >= 0) {
      await press(cells.nth(offered));
      await picker.waitFor({ state: "hidden" });
      return;
    }
    const shownYear = await picker.textContent();
    await page.locator('#phone [data-name="nextButton"]').filter({ hasText: /^>$/ }).first().click();
    await page.waitForFunction((year) => document.querySelector('#phone [data-name="yearLabel"]')?.textContent !== year, shownYear);
  }
  throw new Error("no month offered");
}

// The source page: the folio, then the scheme from its list; shot as "source" and passed.
export async function sourcePage(page, shoot, folioNumber, source) {
  await waitForView(page, "folioTextField");
  await pickRow(page, "folioTextField", folioNumber);
  await view(page, "listButton").click();
  await row(page, source.schemeName).click();
  await phone(page).getByText(source.schemeName).first().waitFor();
  await enabled(page, "nextButton");
  await shoot("source");
  await next(page);
}

// A monthly plan's day, the 10th, and its first offered start and end months.
export async function dayAndMonths(page) {
  await pickRow(page, "selectDayTextField", "10");
  for (const field of ["startDateTextField", "endDateTextField"]) {
    await view(page, field).locator("input").click();
    await pickFirstOfferedMonth(page);
    await page.waitForFunction((name) => /^10-/.test(document.querySelector(`#phone [data-name="${name}"] input`)?.value ?? ""), field);
  }
}

// The day's wheel up: the day field and the bar (Save, Previous, Next) stand above it; shot as
// "day-wheel" and closed with its Done.
export async function dayWheelInSight(page, size, shoot) {
  await view(page, "selectDayTextField").locator("input").click();
  await pickerRows(page).first().waitFor();
  await inSight(page, size, "selectDayTextField", "saveButton", "nextButton");
  await shoot("day-wheel");
  await done(page).click();
  await pickerRows(page).first().waitFor({ state: "detached" });
}
