#pragma once

class LanguageTexts;
class MessageBoxService;
class ProjectActions;

// The last chance to keep a changed project whose save at exit failed (the file-error box has said
// where and why): the shut-down cannot be stopped, so a question asks whether to save the project
// elsewhere and says that No loses the changes; Yes opens the save dialog again. The question comes
// back after every save that did not write the project, until one does or the answer is No.
void SaveElsewhereAtExit(ProjectActions& project, MessageBoxService& messages, const LanguageTexts& texts);
