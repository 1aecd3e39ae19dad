// notices_to and tell: the one handler of the program's store notices.
#include "store/notice.h"

namespace store {
namespace {

notice_handler current = nullptr;

}  // namespace

notice_handler notices_to(notice_handler handler) {
    notice_handler before = current;
    current = handler;
    return before;
}

void tell(notice n) {
    if (current != nullptr) current(n);
}

}  // namespace store
