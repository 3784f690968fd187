#pragma once
// Start and stop of the data-dictionary library (RB71). It keeps the error
// and settings managers it was started with, an empty one staying empty.
// (It belongs with the dictionary's tables; it sits here until they take it.)
namespace qaru {
class ErrorManager;
class IniManager;
}  // namespace qaru

namespace qaru {

void rb71Init(ErrorManager* errors, IniManager* settings);
void rb71Kill();

// Gives the error manager to every table manager of the calling thread:
// their failed reads are told through it. Empty: they tell nobody.
void setThreadTableErrors(ErrorManager* errors);

bool rb71Started();
ErrorManager* rb71Errors();
IniManager* rb71IniManager();

}  // namespace qaru
