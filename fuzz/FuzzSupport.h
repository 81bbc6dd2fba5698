#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

// What the fuzz targets share: an offscreen application, a program folder of their own and the
// input cut into the shapes the readers take.
namespace fuzzsupport {

// The application (offscreen) and a fresh program folder that lasts for the process; run by the
// fuzzing engine's initialisation, which this library defines for every target.
void init();
QString programFolder();

QByteArray bytes(const uint8_t* data, size_t size);
// Writes the bytes as a file of the program folder (folders made as needed).
QString writeFile(const QString& relativePath, const QByteArray& bytes);
// Part k (from 0) of the input cut at its zero bytes: one part for each of the files that a reader
// takes together; the last part asked for keeps the rest. Empty when the input has fewer parts.
QByteArray part(const QByteArray& input, int k, int parts);
// The input as the lines a reader would see (GBK, CR LF or LF).
QStringList lines(const QByteArray& input);

} // namespace fuzzsupport
