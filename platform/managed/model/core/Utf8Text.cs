using System.Text;

namespace Zelkor.Zeduva
{
    /// <summary>Text stored as UTF-8 bytes: a lone surrogate, which UTF-8 cannot hold, is refused
    /// with the framework's EncoderFallbackException (an ArgumentException naming its index) instead
    /// of being replaced, so that text never changes silently on its way to bytes.</summary>
    internal static class Utf8Text
    {
        private static readonly Encoding Strict = new UTF8Encoding(false, true);

        internal static byte[] Bytes(string text) => Strict.GetBytes(text);
    }
}
