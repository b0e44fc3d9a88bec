#pragma once
// Opens the platform's app-rating dialog; nothing is reported back. Asked once in the life of a save, after
// enough won battles (the review prompt of start-up decides when). This build takes the platform's dialog.
// A dialog that fails is logged and never reaches the caller.
namespace framework {

class AppReviews {
public:
    static void Show();
};

}  // namespace framework
