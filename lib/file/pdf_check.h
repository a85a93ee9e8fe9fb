// A check of a finished PDF file's cross-reference table: cairo may lose an
// object (a font's, when memory runs out while it embeds the font) and still
// write the table and report success.
#pragma once

// Whether the PDF in the file open for reading at fd has every object that
// its last cross-reference table lists where the table says.
bool pdf_objects_complete(int fd);

// Whether the PDF holds an image. A plot's page never does: an image is
// cairo's stand-in for a page it could not analyse, which it makes when
// memory runs out there and still reports success.
bool pdf_has_image(int fd);
