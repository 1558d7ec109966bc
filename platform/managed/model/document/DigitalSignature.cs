using System;
using System.IO;

namespace Zelkor.Zeduva
{
    /// <summary>A signature made from a certificate; it is valid when the certificate holds data.</summary>
    public partial class DigitalSignature : IDigitalSignature
    {
        public DigitalSignature(byte[] certificate)
        {
            Certificate = certificate ?? throw new ArgumentNullException(nameof(certificate));
            SignTime = DateTime.UtcNow;
        }

        /// <summary>From a certificate file; the password is kept with the signature.</summary>
        public DigitalSignature(string filePath, string password) : this(File.ReadAllBytes(FilePaths.Exact(filePath, nameof(filePath)))) => Password = password;

        public object Certificate { get; }
        public string Password { get; }
        public bool IsValid => Certificate is byte[] data && data.Length > 0;
        public DateTime SignTime { get; }
        public string Comments { get; set; }
    }
}

namespace Zelkor.Zeduva
{
    /// <summary>A presentation's digital signatures: a list that the wrappers index, count and walk.</summary>
    public partial class DigitalSignatureCollection : System.Collections.ObjectModel.Collection<IDigitalSignature>,
        IDigitalSignatureCollection
    {
        public System.Collections.ICollection AsICollection => this;

        public System.Collections.IEnumerable AsIEnumerable => this;
    }
}
