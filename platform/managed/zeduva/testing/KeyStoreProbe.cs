using System;
using System.IO;
using System.Security.Cryptography;
using System.Security.Cryptography.X509Certificates;
using System.Text;
using Zelkor.WrpGen.Interop;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>
    /// A signer's key store for the tests of signatures, made by the runtime's own classes: a new
    /// key pair and its self-signed certificate.
    /// </summary>
    public static unsafe class KeyStoreProbe
    {
        /// <summary>
        /// Writes, at the UTF-8 path given: the key store (PKCS #12) of a new P-256 key and its
        /// certificate for the subject "CN=" and the name of the file, sealed with the UTF-8
        /// password given (none where its length is negative); beside it, "path.cer", the
        /// certificate alone (DER), "path.key", the private key's secret scalar, and "path.pem", the
        /// certificate and its private key (PKCS #8) in PEM. Returns 0, or -1 with a Python error
        /// pending.
        /// </summary>
        public static int Make(byte* path, int pathLength, byte* password, int passwordLength)
        {
            try
            {
                string file = Encoding.UTF8.GetString(path, pathLength);
                string secret = passwordLength < 0 ? null : Encoding.UTF8.GetString(password, passwordLength);
                using var key = ECDsa.Create(ECCurve.NamedCurves.nistP256);
                var request = new CertificateRequest("CN=" + Path.GetFileNameWithoutExtension(file), key, HashAlgorithmName.SHA256);
                using X509Certificate2 signer = request.CreateSelfSigned(DateTimeOffset.UtcNow.AddDays(-1), DateTimeOffset.UtcNow.AddDays(30));
                File.WriteAllBytes(file, signer.Export(X509ContentType.Pkcs12, secret));
                File.WriteAllBytes(file + ".cer", signer.RawData);
                File.WriteAllBytes(file + ".key", key.ExportParameters(true).D);
                File.WriteAllText(file + ".pem", signer.ExportCertificatePem() + "\n" + key.ExportPkcs8PrivateKeyPem() + "\n");
                return 0;
            }
            catch (Exception e)
            {
                Failure.Report(e);
                return -1;
            }
        }
    }
}
