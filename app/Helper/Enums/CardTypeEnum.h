// CardTypeEnum.h - card kinds.
#pragma once

namespace plenwick {

enum class CardTypeEnum {
    visa,
    maestro,
};

}
