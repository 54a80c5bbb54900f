// An existing investor signs in for the first time: password and OTP, Skip the PIN, then the
// folios mapped to the user ID with Next and Logout at the screen's foot; Next opens the home tab
// with its tab bar. On the small phone and the tall one. A later sign-in goes straight to the
// home tab.
import assert from "node:assert/strict";
import { test } from "node:test";
import {
  controlServer, demoInvestor, homeTabShown, inSight, pastIntroduction, readFixture, screenshotter, signIn, startWalk, view, waitForEnabled,
  waitForView,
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

    await view(page, "nextButton").click();
    await homeTabShown(page);
    await shoot("home");
  });
}

test("a sign-in after one that showed the mapped folios goes straight to the home tab", async () => {
  const { page } = walk.browser;
  const app = await walk.stack.startApp({ name: "app-again", settings: pastIntroduction, screen: "375x812" });
  await signIn(page, app.url, { userId: holder.profile.userName, password: holder.password, otp: demoInvestor.otp });
  await homeTabShown(page);
  assert.equal(await view(page, "investorNameLabel").count(), 0, "no mapped folios");
});
