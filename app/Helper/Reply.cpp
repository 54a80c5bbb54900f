/*
 * Supplies the definition behind the header's extern declaration.
 */
#include "app/Helper/Reply.h"

#include "platform/rx/Rx.h"

PW_RX_OBSERVABLE_TYPE(, plenwick::StatusReply)
