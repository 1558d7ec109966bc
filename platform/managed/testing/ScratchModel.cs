using System.IO;

namespace Zelkor.Zeduva.Scratch
{
    /// <summary>The model of the scratch class Streams: reads a lent stream during the call, makes
    /// a managed stream, and keeps a stream it is given past the call.</summary>
    public sealed class Streams
    {
        public byte[] ReadAll(Stream source)
        {
            using var copy = new MemoryStream();
            source.CopyTo(copy);
            return copy.ToArray();
        }

        public Stream Open(byte[] data) => new MemoryStream(data ?? new byte[0]);

        public void Keep(Stream source) => Kept = source;

        public Stream Kept { get; private set; }
    }
}
