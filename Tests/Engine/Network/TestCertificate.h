#pragma once
// A key and a self-signed certificate made at run time and written as PEM files, so that the tests'
// HTTPS server needs nothing prepared on disk.

#include <string>

namespace Engine::Testing {

struct TestCertificate {
    std::string certificateFile;
    std::string keyFile;
};

// The certificate names `host` (a DNS name, or an IP address when it reads as one).
TestCertificate MakeTestCertificate(const std::string& folder, const std::string& host);

}  // namespace Engine::Testing
