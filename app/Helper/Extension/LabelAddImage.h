// LabelAddImage.h - a small icon in front of a label's text.
#pragma once

#include "platform/ui/Forward.h"

#include <string>

namespace plenwick {

/// Makes the label's attributed text the icon (16 × 16, sitting on the text's descent)
/// followed directly by the label's plain text. A missing asset gives an attachment
/// without image, as the platform does; a label without text is left unchanged.
void addImage(ui::Label& label, std::string const& imageName);

}
