// An existing investor signs in for the first time: password and OTP, Skip the PIN, then the
// folios mapped to the user ID with Next and Logout at the screen's foot; Next opens the home tab
// with its tab bar, also when Next is double-clicked. On the small phone and the tall one. Once the tabbed area has asked the server
// for something, a later sign-in goes straight to the home tab; a Logout on the mapped folios
// shows them again at the next sign-in.
import assert from "node:assert/strict";
import { test } from "node:test";
import {
  controlServer, demoInvestor, doubleClick, homeTabShown, inSight, pastIntroduction, readFixture, screenshotter, serverLog, signIn, startWalk, tableRow, view,
  waitForEnabled, waitForView,
} from "../support.mjs";

const holder = readFixture("profiles").investors["existing.investor"];
const folios = Object.values(holder.folioMap);

const walk = startWalk("pw-e2e-mapped-folios");

for (const [screen, size] of [["320x568", { width: 320, height: 568 }], ["375x812", { width: 375, height: 812 }]]) {
  test(`an existing investor's first sign-in shows the mapped folios and Next opens the home tab, on a ${screen} phone`, async () => {
    const { page } = walk.browser;
    const shoot = screenshotter(page, `mapped-folios-${screen}`);
    // Each phone's walk is the investor's first sign-in.
    await controlServer(walk.stack.server, "/__control/firstSignIn", { userId: holder.profile.userName });
    const app = await walk.stack.startApp({ name: `app-${screen}`, settings: pastIntroduction, screen });
    await signIn(page, app.url, { userId: holder.profile.userName, password: holder.password, otp: demoInvestor.otp });

    await waitForView(page, "investorNameLabel", 20000);
    await view(page, "investorNameLabel").getByText(`Hi ${holder.profile.firstName}!`).waitFor();
    for (const folio of folios) await view(page, "tableView").getByText(folio, { exact: true }).waitFor();
    await waitForEnabled(page, "logoutButton");
    // The screenshot runs the fit check over the screen, its list stepped through.
    await shoot("mapped-folios");
    await inSight(page, size, "investorNameLabel", "subtitleLabel", "tableView", "logoutButton", "nextButton");
    const list = await view(page, "tableView").boundingBox();
    const next = await view(page, "nextButton").boundingBox();
    assert.ok(list.y + list.height <= next.y + 0.5, "the list ends above Next");

    // A mouse's double click on Next: the second press, where the tab bar comes, opens no tab.
    await doubleClick(page, view(page, "nextButton"));
    await homeTabShown(page);
    await page.waitForTimeout(400);
    await homeTabShown(page);
    assert.equal(await view(page, "myFoliosTile").count(), 1, "still the home tab after the second press");
    await shoot("home");
    // The tabbed area's first request ends the first sign-in.
    await view(page, "myFoliosTile").click();
    await tableRow(page, folios[0]).waitFor();
  });
}

test("a sign-in after one that showed the mapped folios goes straight to the home tab", async () => {
  const { page } = walk.browser;
  const app = await walk.stack.startApp({ name: "app-again", settings: pastIntroduction, screen: "375x812" });
  await signIn(page, app.url, { userId: holder.profile.userName, password: holder.password, otp: demoInvestor.otp });
  await homeTabShown(page);
  assert.equal(await view(page, "investorNameLabel").count(), 0, "no mapped folios");
});

test("a Logout on the mapped folios shows them again at the next sign-in", async () => {
  const { page } = walk.browser;
  await controlServer(walk.stack.server, "/__control/firstSignIn", { userId: holder.profile.userName });
  for (const round of ["first", "after the Logout"]) {
    const app = await walk.stack.startApp({ name: `app-logout-${round === "first" ? 1 : 2}`, settings: pastIntroduction, screen: "375x812" });
    await signIn(page, app.url, { userId: holder.profile.userName, password: holder.password, otp: demoInvestor.otp });
    await waitForView(page, "investorNameLabel", 20000);
    await view(page, "investorNameLabel").getByText(`Hi ${holder.profile.firstName}!`).waitFor();
    await waitForEnabled(page, "logoutButton");
    if (round === "first") {
      await view(page, "logoutButton").click();
      const yes = page.locator(`#phone [data-name="alertAction"][data-identifier="YES"]`);
      await yes.waitFor();
      // A person reads the question before answering it.
      await page.waitForTimeout(400);
      await yes.click();
      await yes.waitFor({ state: "detached" });
      const loggedOut = async () => (await serverLog(walk.stack.server)).some((entry) => entry.path.endsWith("/logout"));
      for (let wait = 0; wait < 100 && !(await loggedOut()); wait += 1) await page.waitForTimeout(100);
      assert.ok(await loggedOut(), "the Logout reached the server");
    }
  }
});
