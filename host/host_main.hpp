#pragma once
// The command line of the host program `qaru`:
//   qaru [--db URL] [--user CODE]          the module's menu (headless: the demo)
//   qaru demo-db URL [--employees N] [--seed S]
//   qaru list
//   qaru run PROCEDURE [--db URL] [--user CODE] --script FILE
namespace qaru::host {

int hostMain(int argc, char** argv);

}  // namespace qaru::host
