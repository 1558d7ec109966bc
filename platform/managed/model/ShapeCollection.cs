using System;
using System.Collections.Generic;
using System.Collections.ObjectModel;
using System.IO;
using Zelkor.Zeduva.Charts;
using Zelkor.Zeduva.SmartArt;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// The shapes of a slide or of a group shape, in drawing order. Every creation method adds its
    /// new shape at the end (or inserts it at its index), gives it the collection's slide and returns
    /// it; clones are copies of their source on the collection's slide. Reordering moves shapes that
    /// the collection holds to an index.
    /// </summary>
    public partial class ShapeCollection : HoldingCollection<IShape, ShapeCollection>, IShapeCollection
    {
        public ShapeCollection() { }

        internal ShapeCollection(IBaseSlide slide, IGroupShape parentGroup = null)
        {
            Slide = slide;
            ParentGroup = parentGroup;
        }

        /// <summary>The slide the shapes are on, or null.</summary>
        internal IBaseSlide Slide { get; }

        public IGroupShape ParentGroup { get; }

        public System.Collections.ICollection AsICollection => this;

        public System.Collections.IEnumerable AsIEnumerable => this;

        public IShape[] ToArray() => new List<IShape>(this).ToArray();

        public IShape[] ToArray(int start_index, int count) => new List<IShape>(this).GetRange(start_index, count).ToArray();

        public void Reorder(int index, IShape shape) => Reorder(index, new[] { shape });

        public void Reorder(int index, IShape[] shapes)
        {
            if (shapes == null) throw new ArgumentNullException(nameof(shapes));
            foreach (var shape in shapes)
                if (!Contains(shape)) throw new ArgumentException("The shape is not in the collection.", nameof(shapes));
            foreach (var shape in shapes) Remove(shape);
            if (index < 0 || index > Count) throw new ArgumentOutOfRangeException(nameof(index));
            for (int i = 0; i < shapes.Length; ++i) Insert(index + i, shapes[i]);
        }

        void IShapeCollection.Remove(IShape shape) => Remove(shape);

        // Creation: each form places a new shape of its kind with its frame.

        public IChart AddChart(ChartType type, float x, float y, float width, float height) =>
            InsertChart(type, x, y, width, height, Count);

        public IChart AddChart(ChartType type, float x, float y, float width, float height, bool init_with_sample) =>
            InsertChart(type, x, y, width, height, Count);

        public IChart InsertChart(ChartType type, float x, float y, float width, float height, int index) =>
            Place(index, new Chart(), x, y, width, height);

        public IChart InsertChart(ChartType type, float x, float y, float width, float height, int index,
                                  bool init_with_sample) =>
            Place(index, new Chart(), x, y, width, height);

        public IZoomFrame AddZoomFrame(float x, float y, float width, float height, ISlide slide) =>
            Place(Count, new ZoomFrame(), x, y, width, height);

        public IZoomFrame AddZoomFrame(float x, float y, float width, float height, ISlide slide, IPPImage image) =>
            Place(Count, new ZoomFrame(), x, y, width, height);

        public IZoomFrame InsertZoomFrame(int index, float x, float y, float width, float height, ISlide slide) =>
            Place(index, new ZoomFrame(), x, y, width, height);

        public IZoomFrame InsertZoomFrame(int index, float x, float y, float width, float height, ISlide slide,
                                          IPPImage image) =>
            Place(index, new ZoomFrame(), x, y, width, height);

        public ISectionZoomFrame AddSectionZoomFrame(float x, float y, float width, float height, ISection section) =>
            Place(Count, new SectionZoomFrame(), x, y, width, height);

        public ISectionZoomFrame AddSectionZoomFrame(float x, float y, float width, float height, ISection section,
                                                     IPPImage image) =>
            Place(Count, new SectionZoomFrame(), x, y, width, height);

        public ISectionZoomFrame InsertSectionZoomFrame(int index, float x, float y, float width, float height,
                                                        ISection section) =>
            Place(index, new SectionZoomFrame(), x, y, width, height);

        public ISectionZoomFrame InsertSectionZoomFrame(int index, float x, float y, float width, float height,
                                                        ISection section, IPPImage image) =>
            Place(index, new SectionZoomFrame(), x, y, width, height);

        public ISummaryZoomFrame AddSummaryZoomFrame(float x, float y, float width, float height) =>
            Place(Count, new SummaryZoomFrame(), x, y, width, height);

        public ISummaryZoomFrame InsertSummaryZoomFrame(int index, float x, float y, float width, float height) =>
            Place(index, new SummaryZoomFrame(), x, y, width, height);

        public IOleObjectFrame AddOleObjectFrame(float x, float y, float width, float height,
                                                 IOleEmbeddedDataInfo data_info) =>
            Place(Count, new OleObjectFrame(), x, y, width, height);

        public IOleObjectFrame AddOleObjectFrame(float x, float y, float width, float height, string class_name,
                                                 string path) =>
            Place(Count, new OleObjectFrame(), x, y, width, height);

        public IOleObjectFrame InsertOleObjectFrame(int index, float x, float y, float width, float height,
                                                    IOleEmbeddedDataInfo data_info) =>
            Place(index, new OleObjectFrame(), x, y, width, height);

        public IOleObjectFrame InsertOleObjectFrame(int index, float x, float y, float width, float height,
                                                    string class_name, string path) =>
            Place(index, new OleObjectFrame(), x, y, width, height);

        public IVideoFrame AddVideoFrame(float x, float y, float width, float height, string fname) =>
            Place(Count, new VideoFrame(), x, y, width, height);

        public IVideoFrame AddVideoFrame(float x, float y, float width, float height, IVideo video) =>
            Place(Count, new VideoFrame(), x, y, width, height);

        public IVideoFrame InsertVideoFrame(int index, float x, float y, float width, float height, string fname) =>
            Place(index, new VideoFrame(), x, y, width, height);

        public IAudioFrame AddAudioFrameEmbedded(float x, float y, float width, float height, Stream audio_stream) =>
            Place(Count, new AudioFrame(), x, y, width, height);

        public IAudioFrame AddAudioFrameEmbedded(float x, float y, float width, float height, IAudio audio) =>
            Place(Count, new AudioFrame(), x, y, width, height);

        public IAudioFrame InsertAudioFrameEmbedded(int index, float x, float y, float width, float height,
                                                    Stream audio_stream) =>
            Place(index, new AudioFrame(), x, y, width, height);

        public IAudioFrame InsertAudioFrameEmbedded(int index, float x, float y, float width, float height,
                                                    IAudio audio) =>
            Place(index, new AudioFrame(), x, y, width, height);

        public IAudioFrame AddAudioFrameCD(float x, float y, float width, float height) => Place(Count, new AudioFrame(), x, y, width, height);

        public IAudioFrame InsertAudioFrameCD(int index, float x, float y, float width, float height) =>
            Place(index, new AudioFrame(), x, y, width, height);

        public IAudioFrame AddAudioFrameLinked(float x, float y, float width, float height, string fname) =>
            Place(Count, new AudioFrame(), x, y, width, height);

        public IAudioFrame InsertAudioFrameLinked(int index, float x, float y, float width, float height, string fname) =>
            Place(index, new AudioFrame(), x, y, width, height);

        public IAutoShape AddAutoShape(ShapeType shape_type, float x, float y, float width, float height) =>
            InsertAutoShape(Count, shape_type, x, y, width, height);

        public IAutoShape AddAutoShape(ShapeType shape_type, float x, float y, float width, float height,
                                       bool create_from_template) =>
            InsertAutoShape(Count, shape_type, x, y, width, height);

        public IAutoShape InsertAutoShape(int index, ShapeType shape_type, float x, float y, float width, float height) =>
            Place(index, new AutoShape { ShapeType = shape_type }, x, y, width, height);

        public IAutoShape InsertAutoShape(int index, ShapeType shape_type, float x, float y, float width, float height,
                                          bool create_from_template) =>
            InsertAutoShape(index, shape_type, x, y, width, height);

        public IAutoShape AddMathShape(float x, float y, float width, float height) => Place(Count, new MathShape(), x, y, width, height);

        public IConnector AddConnector(ShapeType shape_type, float x, float y, float width, float height) =>
            InsertConnector(Count, shape_type, x, y, width, height);

        public IConnector AddConnector(ShapeType shape_type, float x, float y, float width, float height,
                                       bool create_from_template) =>
            InsertConnector(Count, shape_type, x, y, width, height);

        public IConnector InsertConnector(int index, ShapeType shape_type, float x, float y, float width, float height) =>
            Place(index, new Connector { ShapeType = shape_type }, x, y, width, height);

        public IConnector InsertConnector(int index, ShapeType shape_type, float x, float y, float width, float height,
                                          bool create_from_template) =>
            InsertConnector(index, shape_type, x, y, width, height);

        public IGroupShape AddGroupShape() => InsertGroupShape(Count);

        public IGroupShape AddGroupShape(ISvgImage svg_image, float x, float y, float width, float height) =>
            InsertGroupShape(Count);

        public IGroupShape InsertGroupShape(int index) => Place(index, new GroupShape());

        public ISmartArt AddSmartArt(float x, float y, float width, float height, SmartArtLayoutType layout_type) =>
            Place(Count, new SmartArtShape(), x, y, width, height);

        public IPictureFrame AddPictureFrame(ShapeType shape_type, float x, float y, float width, float height,
                                             IPPImage image) =>
            Place(Count, new PictureFrame(), x, y, width, height);

        public IPictureFrame InsertPictureFrame(int index, ShapeType shape_type, float x, float y, float width,
                                                float height, IPPImage image) =>
            Place(index, new PictureFrame(), x, y, width, height);

        public ITable AddTable(float x, float y, double[] column_widths, double[] row_heights) =>
            InsertTable(Count, x, y, column_widths, row_heights);

        public ITable InsertTable(int index, float x, float y, double[] column_widths, double[] row_heights) =>
            Place(index, new Table(column_widths, row_heights));

        // Clones: a copy of the source shape, placed on this collection's slide.

        public IShape AddClone(IShape source_shape, float x, float y, float width, float height) =>
            InsertClone(Count, source_shape);

        public IShape AddClone(IShape source_shape, float x, float y) => InsertClone(Count, source_shape);

        public IShape AddClone(IShape source_shape) => InsertClone(Count, source_shape);

        public IShape InsertClone(int index, IShape source_shape, float x, float y, float width, float height) =>
            InsertClone(index, source_shape);

        public IShape InsertClone(int index, IShape source_shape, float x, float y) => InsertClone(index, source_shape);

        public IShape InsertClone(int index, IShape source_shape)
        {
            if (source_shape == null) throw new ArgumentNullException(nameof(source_shape));
            if (!(source_shape is Shape model)) throw new ArgumentException("The shape is not one of a slide's.", nameof(source_shape));
            return Place(index, model.Copy());
        }

        /// <summary>Puts the shape at the index and gives it the collection's slide and group (and the
        /// frame).</summary>
        private T Place<T>(int index, T shape) where T : IShape
        {
            Insert(index, shape);
            if (shape is Shape model)
            {
                model.Slide = Slide;
                model.Presentation = Slide?.Presentation;
                model.ParentGroup = ParentGroup;
            }
            return shape;
        }

        private T Place<T>(int index, T shape, float x, float y, float width, float height) where T : IShape
        {
            if (shape is Shape model) model.Frame = new ShapeFrame(x, y, width, height, NullableBool.FALSE, NullableBool.FALSE, 0);
            return Place(index, shape);
        }

        // The kinds of shape whose own classes the collection does not know yet.

        private sealed class Chart : GraphicalObject, IChart { }

        private sealed class OleObjectFrame : GraphicalObject, IOleObjectFrame { }

        private sealed class VideoFrame : GraphicalObject, IVideoFrame { }

        private sealed class AudioFrame : GraphicalObject, IAudioFrame { }

        private sealed class PictureFrame : GraphicalObject, IPictureFrame { }

        private sealed class SmartArtShape : GraphicalObject, ISmartArt { }

        private sealed class MathShape : AutoShape { }

        /// <summary>A table keeps the widths of its columns and the heights of its rows, which its text
        /// lists.</summary>
        private sealed class Table : GraphicalObject, ITable
        {
            internal Table(double[] columnWidths, double[] rowHeights)
            {
                ColumnWidths = columnWidths;
                RowHeights = rowHeights;
            }

            internal double[] ColumnWidths { get; }

            internal double[] RowHeights { get; }

            public override string ToString() =>
                $"table {string.Join(" ", ColumnWidths ?? new double[0])} x {string.Join(" ", RowHeights ?? new double[0])}";
        }
    }
}
