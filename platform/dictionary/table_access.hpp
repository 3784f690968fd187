#pragma once
// Declares and defines the three accessors every table has:
//   const data::TableDef& empTable();  the definition
//   Emp& emp();                        this thread's record buffer
//   RecordRef empRef();                the buffer seen through its descriptor
// Views, file managers and expressions fill and read the same buffer.
#include "framework/data/table_def.hpp"
#include "framework/runtime/record.hpp"
#include "platform/dictionary/table_builder.hpp"

#define QARU_DICT_DECLARE(Type, name)  \
  const data::TableDef& name##Table(); \
  Type& name();                        \
  RecordRef name##Ref();

#define QARU_DICT_DEFINE_BUFFER(Type, name)          \
  Type& name() {                                     \
    return threadBuffer<Type>();                     \
  }                                                  \
  RecordRef name##Ref() {                            \
    return RecordRef(name##Table().record, &name()); \
  }
