#pragma once

namespace mkinstall {

class InstallFolder;

// The pictures of the mock examination: the login's entry page "9l0056" (the two field captions
// and the faces of its login and exit areas) and confirmation page "9l0057" (the seven captions
// and the progress track's frame), the score report's background "9l0058", the report's grid cells
// "l01033" (solved) and "l01034" (not solved) and buttons "l01035" (本次考题复习), "l01036"
// (本次错题复习) and "l01037" (返回), the view-answer warning's "l01038" (关闭) and "l01039"
// (我想立即看答案), the hand-in dialogs' "l01041" (交卷) and "l01042" (返回考试), and the login's
// pointing hand "hand.CUR" in the program folder, its hot spot at the fingertip (6, 0).
void writeExamPictures(InstallFolder& out);

} // namespace mkinstall
