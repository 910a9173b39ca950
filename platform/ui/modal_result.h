#pragma once

namespace vorna::ui {

// Results of modal forms and of questions, with the platform's numbers
// (callers compare a stored answer with 6 for yes).
enum ModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
};

}  // namespace vorna::ui
