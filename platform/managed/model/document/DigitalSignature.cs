using System;
using System.IO;
using System.Security.Cryptography;
using System.Security.Cryptography.X509Certificates;

namespace Zelkor.Zeduva
{
    /// <summary>A signature made from a certificate; it is valid when the certificate holds data. It
    /// lies where the signatures that hold it lie. It keeps the signer's public certificate only:
    /// made from a key store, it reads the certificate out of it with the password then and keeps
    /// neither the private key nor the password, so no saved deck holds them.</summary>
    // The password of the key store, which no deck keeps any more.
    [NoLongerSaved("DigitalSignature.Password")]
    public partial class DigitalSignature : IDigitalSignature, IHeld<DigitalSignatureCollection>, IRestored
    {
        /// <summary>The signatures that hold it, or null.</summary>
        [field: Link]
        internal DigitalSignatureCollection Owner { get; set; }

        DigitalSignatureCollection IHeld<DigitalSignatureCollection>.Owner { get => Owner; set => Owner = value; }

        [NonSerialized] private bool takenOut;

        bool IHeldItem.TakenOut { get => takenOut; set => takenOut = value; }

        /// <summary>From a certificate's data, kept as given; data that is a key store gives the
        /// certificate in it where the store opens with no password, and is refused where it needs one.</summary>
        public DigitalSignature(byte[] certificate)
        {
            if (certificate == null) throw new ArgumentNullException(nameof(certificate));
            Certificate = !IsKeyStore(certificate) ? certificate : PublicCertificate(certificate, null) ??
                throw new ArgumentException("The certificate data is a key store that opens only with its password: " +
                                            "make the signature from its file and password.", nameof(certificate));
            SignTime = DateTime.UtcNow;
        }

        /// <summary>From a key store file (PKCS #12) opened with its password, whose certificate it
        /// keeps; a wrong password is refused. A file of a certificate alone is kept as that
        /// certificate, and the password opens nothing.</summary>
        public DigitalSignature(string filePath, string password)
        {
            byte[] data = File.ReadAllBytes(FilePaths.Exact(filePath, nameof(filePath)));
            if (IsKeyStore(data))
                Certificate = PublicCertificate(data, password) ??
                    throw new InvalidPasswordException($"The password does not open the key store '{filePath}'.");
            else if (ContentType(data) == X509ContentType.Cert)
                Certificate = OnlyCertificate(data) ??
                    throw new ArgumentException($"The file '{filePath}' holds a certificate that cannot be read.", nameof(filePath));
            else
                throw new ArgumentException($"The file '{filePath}' holds neither a key store nor a certificate.", nameof(filePath));
            SignTime = DateTime.UtcNow;
        }

        public object Certificate { get; private set; }
        public bool IsValid => Certificate is byte[] data && data.Length > 0;
        public DateTime SignTime { get; }
        public string Comments { get; set; }

        /// <summary>A signature of an earlier build that kept a whole key store keeps the certificate
        /// in it where the store opens without a password (no deck kept the password), and none
        /// otherwise: the next save holds no private key.</summary>
        void IRestored.Restored()
        {
            if (Certificate is byte[] data && IsKeyStore(data)) Certificate = PublicCertificate(data, null) ?? Array.Empty<byte>();
        }

        private static X509ContentType ContentType(byte[] data)
        {
            try
            {
                return X509Certificate2.GetCertContentType(data);
            }
            catch (CryptographicException)
            {
                return X509ContentType.Unknown;
            }
        }

        private static bool IsKeyStore(byte[] data) => data.Length > 0 && ContentType(data) == X509ContentType.Pkcs12;

        /// <summary>The public certificate of the key store (its signer's), or null where the password
        /// does not open it. The private key is loaded for that moment alone, never into a key store
        /// of the system.</summary>
        private static byte[] PublicCertificate(byte[] keyStore, string password)
        {
            try
            {
                using X509Certificate2 signer = X509CertificateLoader.LoadPkcs12(keyStore, password, X509KeyStorageFlags.EphemeralKeySet);
                return signer.Export(X509ContentType.Cert);
            }
            catch (CryptographicException)
            {
                return null;
            }
        }

        private static byte[] OnlyCertificate(byte[] data)
        {
            try
            {
                using X509Certificate2 certificate = X509CertificateLoader.LoadCertificate(data);
                return certificate.RawData;
            }
            catch (CryptographicException)
            {
                return null;
            }
        }
    }
}

namespace Zelkor.Zeduva
{
    /// <summary>A presentation's digital signatures: a list that the wrappers index, count and walk.</summary>
    public partial class DigitalSignatureCollection : HoldingCollection<IDigitalSignature, DigitalSignatureCollection>,
        IDigitalSignatureCollection, IPart
    {
        /// <summary>The presentation whose signatures these are, or null.</summary>
        internal object Owner { get; set; }

        object IPart.Owner { get => Owner; set => Owner = value; }

        public System.Collections.ICollection AsICollection => this;

        public System.Collections.IEnumerable AsIEnumerable => this;
    }
}
