// DashboardWidgetType.h - the widgets of the dashboard.
#pragma once

namespace plenwick {

enum class DashboardWidgetType {
    transactionSnapshot,
    assetUnderManagement,
    todayAnalysis,
    additionalInvestorDetails,
    leadsOverview,
    liveMarketTrends,
};

}
