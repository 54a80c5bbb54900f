#include "app/Modules/Statements/View/StatementTypeListViewController.h"

namespace plenwick {

StatementTypeListViewController::StatementTypeListViewController() = default;
StatementTypeListViewController::~StatementTypeListViewController() = default;

}
