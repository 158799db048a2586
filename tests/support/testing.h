// What every test includes: GoogleTest, readable Qt values in failures, and files in the test's own home.
#pragma once

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <ostream>

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
std::ostream& operator<<(std::ostream& out, const QString& text);

namespace vexo::test {

/// Cuts the process off from the user's display and bus, gives each test an empty home folder of its own
/// (HOME and the XDG variables), and fails the running test where Qt warns of a thread mistake. Call it
/// first in main().
void initialise(int& argc, char** argv);

/// Fails the running test for each line in which a program that it started warned of a thread mistake.
void expectNoThreadMistakes(const QString& output, const QString& program);

/// A path below the running test's home folder.
QString homePath(const QString& relative = {});

/// The file's bytes; a file that can't be read fails the test.
QByteArray contentsOf(const QString& path);

/// Writes the file, creating its folder, and returns the path.
QString putFile(const QString& path, const QByteArray& contents);

} // namespace vexo::test
