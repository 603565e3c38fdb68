#pragma once
// The persistent named key-value store ("qmk"), one SQLite file in the private
// storage directory. Values are bytes; set() keeps them in memory, flush() writes.
// Written values are read back from the file when asked for, not kept: the
// stored catalogue is megabytes, and its parsed form is what the client keeps.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <memory>

namespace platform {

class KeyValueStore {
 public:
  // Opens (creating) <directory>/<name>.sqlite.
  KeyValueStore(const QString& directory, const QString& name);
  ~KeyValueStore();  // flushes
  bool has(const QString& key) const;
  QByteArray value(const QString& key) const;  // empty when absent
  void set(const QString& key, const QByteArray& value);
  bool flush();  // writes every changed key in one transaction
  QString filePath() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> d;
};

}  // namespace platform
