// The layout file "uiconfig".

#include "FuzzInput.h"
#include "shell/layout/CUIEdit.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (auto groups = CUIEdit::readGroups(fuzz::text(data, size))) {
        for (SEdtGoup& group : *groups) {
            // Entries are taken by reference because the conversion changes them in place; text
            // that gives no groups is skipped.
            for (SEdtNode& entry : group.entries) CUIEdit::convertSPointToUPoint(&entry);
        }
    }
    return 0;
}
