using System;
using System.Collections;
using System.IO;

namespace Zelkor.Zeduva
{
    /// <summary>The signatures by which media data tells its kind.</summary>
    internal static class Signature
    {
        /// <summary>Whether the data holds the ASCII text at the offset.</summary>
        internal static bool Has(byte[] data, string magic, int at = 0) =>
            data.Length >= at + magic.Length && System.Text.Encoding.ASCII.GetString(data, at, magic.Length) == magic;

        /// <summary>Whether the data begins with the bytes.</summary>
        internal static bool Has(byte[] data, params byte[] magic) => ((ReadOnlySpan<byte>)data).StartsWith(magic);
    }

    /// <summary>The media clips of a presentation (its audio clips, its videos) in the order they were
    /// added. A clip added again, or data equal to a clip's, is kept once; a stream is read whole, as
    /// the model keeps no stream.</summary>
    public abstract partial class MediaClips<TClip> : System.Collections.ObjectModel.Collection<TClip> where TClip : class
    {
        public ICollection AsICollection => this;

        public IEnumerable AsIEnumerable => this;

        /// <summary>A clip of the data's own, made for data that no clip holds yet.</summary>
        protected abstract TClip Make(byte[] data);

        protected abstract bool Holds(TClip clip, byte[] data);

        protected TClip Keep(TClip clip, string parameter)
        {
            if (clip == null) throw new ArgumentNullException(parameter);
            if (!Contains(clip)) Add(clip);
            return clip;
        }

        protected TClip Keep(Stream stream)
        {
            if (stream == null) throw new ArgumentNullException(nameof(stream));
            return Keep(StreamData.Rest(stream), nameof(stream));
        }

        protected TClip Keep(byte[] data, string parameter)
        {
            if (data == null) throw new ArgumentNullException(parameter);
            foreach (var clip in this)
                if (Holds(clip, data)) return clip;
            var added = Make((byte[])data.Clone());
            Add(added);
            return added;
        }
    }
}
