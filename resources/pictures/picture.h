#pragma once
// The program's own pictures (resource type "IMAGE"), listed in this folder's CMakeLists.txt.
// Any thread, one picture per thread, except the shared ones.

#include <cstddef>
#include <string>

class TGraphic;

// Decodes the named picture into `picture`; raises Exception when the program has no picture
// of that name or it is not of the picture's format.
void LoadPicture(TGraphic* picture, const std::string& name);

// The named picture in that format (TPNGImage or TJPEGImage), decoded once for the whole
// program and shared by every window that shows it as it is: a copy of its pixels is copied in
// turn before anything draws on it. Raises as LoadPicture does, at every call until a decode
// succeeds. Any thread: the first to ask decodes it, the others wait for that decode.
template <class TFormat>
const TFormat& SharedPicture(const std::string& name);
// How many pictures have been decoded for sharing so far.
size_t SharedPicturesDecoded();
